#ifndef KORFrmNotify_h
#define KORFrmNotify_h

#include "KORDlgNotify.h"

// The application frame's message box: a KORDlgNotify whose parent is the frame's main
// window when none is given.
class KORFrmNotify : public KORDlgNotify
{
public:
  KORFrmNotify(KORDialog* iParent, const char* iName, unsigned long iStyle);
};

#endif
