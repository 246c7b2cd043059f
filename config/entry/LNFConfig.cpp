// The settings tool's entry point.
#include <allegro.h>

#include "config/ConfigStartup.h"

int main() { return lnf::RunLNFConfig(); }
END_OF_MAIN()
