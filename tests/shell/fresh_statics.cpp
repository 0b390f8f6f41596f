// Every test of this program starts from the statics that the program started with.
#include "tests/support/fresh_statics_shell.h"
