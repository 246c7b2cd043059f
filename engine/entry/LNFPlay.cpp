// The game program's entry point.
#include <allegro.h>

#include "engine/Startup.h"

int main() { return lnf::RunGame(); }
END_OF_MAIN()
