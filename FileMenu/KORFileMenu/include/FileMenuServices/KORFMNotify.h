#ifndef KORFMNotify_h
#define KORFMNotify_h

#include "KORFrmNotify.h"
#include "KORString.h"

// The File menu's question panel, with the resource file "KORFMNotify". The style goes to the host
// panel as given: 0x2800200 Yes/No, 0x1000200 Yes/No/Cancel, 0x8100200 information with OK.
class KORFMNotify : public KORFrmNotify
{
public:
  KORFMNotify(KORDialog* iParent, const KORString& iName, unsigned long iStyle);
  std::string GetResourceFilename(int iLevel) const override;
};

#endif
