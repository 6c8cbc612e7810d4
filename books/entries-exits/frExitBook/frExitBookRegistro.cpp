// The plug-in's class reference, stored at load (the class itself is also
// built into the books that print this register inside them).
#include "frExitBook.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrExitBook)
