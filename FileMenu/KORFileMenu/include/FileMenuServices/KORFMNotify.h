#ifndef KORFMNotify_h
#define KORFMNotify_h

#include "KORFrmNotify.h"
#include "KORString.h"

// The File menu's question panel: the caller sets its title and text, shows it (or displays it
// blocked) and takes its answer; its buttons follow the style (0x2800200 Yes/No, 0x1000200
// Yes/No/Cancel, 0x8100200 OK).
class KORFMNotify : public KORFrmNotify
{
public:
  KORFMNotify(KORDialog* iParent, const KORString& iName, unsigned long iStyle);
};

#endif
