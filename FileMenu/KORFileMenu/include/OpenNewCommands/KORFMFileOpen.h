#ifndef KORFMFileOpen_h
#define KORFMFileOpen_h

#include "KORFrmFile.h"

#include <string>

// The File Open command's file dialog; its texts come from the resource file "KORFMFileOpen".
class KORFMFileOpen : public KORFrmFile
{
public:
  KORFMFileOpen(KORDialog* iParent, const char* iName, unsigned long iStyle);
  std::string GetResourceFilename(int iLevel) const override;
};

#endif
