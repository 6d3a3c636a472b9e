#ifndef KORMessageWnd_h
#define KORMessageWnd_h

#include "KORFrmNotify.h"

// The message that the document has no links, shown when made; its OK and its close box hide it and
// end it. Title and text come from its resource file.
class KORMessageWnd : public KORFrmNotify
{
public:
  KORMessageWnd();
  std::string GetResourceFilename(int iLevel) const override;

private:
  void Close(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
};

// Makes the window, shown at once; the command framework's entry for "KORMessageWnd".
extern "C" KORCommand* fctCreateKORMessageWnd();

#endif
