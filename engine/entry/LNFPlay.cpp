// The game program's entry point.
#include <allegro.h>

int main() { return 0; }
END_OF_MAIN()
