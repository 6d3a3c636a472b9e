#ifndef KORFMNotify_h
#define KORFMNotify_h

#include "KORFrmNotify.h"

#include <string>

// The File menu's question panel: a frame message box whose texts come from the resource file
// "KORFMNotify". Callers set title and text, show it and subscribe to its buttons.
class KORFMNotify : public KORFrmNotify
{
public:
  KORFMNotify(KORDialog* iParent, const std::string& iName, unsigned long iStyle);
  std::string GetResourceFilename(int iLevel) const override;
};

#endif
