#ifndef KORFrmFile_h
#define KORFrmFile_h

#include "KORDlgFile.h"

// The application frame's file dialog: a KORDlgFile whose parent is the frame's main
// window when none is given.
class KORFrmFile : public KORDlgFile
{
public:
  KORFrmFile(KORDialog* iParent, const char* iName, unsigned long iStyle = 0);
};

#endif
