#ifndef KORFMNotify_h
#define KORFMNotify_h

#include "KORFrmNotify.h"
#include "KORString.h"

#include <string>

// The File menu's question panel: a frame notification panel of the caller's style whose resource
// file is "KORFMNotify"; the caller sets its title and text, shows it and listens to its answers.
class KORFMNotify : public KORFrmNotify
{
public:
  KORFMNotify(KORDialog* iParent, const KORString& iName, unsigned long iStyle);

  std::string GetResourceFilename(int iLevel) const override;
};

#endif
