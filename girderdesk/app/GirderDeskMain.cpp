// GirderDesk, the project program: GirderDesk [project.bxp]
#include "CGirderDeskApp.h"

wxIMPLEMENT_APP(CGirderDeskApp);
