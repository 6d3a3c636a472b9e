#ifndef KORSelGroupSave_h
#define KORSelGroupSave_h

#include "KORCommand.h"

// The one-shot command "SelectionSave": stores what the current editor highlights as a new set under
// the next default name, through the editor's selection-sets panel (made, recorded and left hidden
// when the editor has none), then asks for its own destruction. All its work is in its constructor.
class KORSelGroupSave : public KORCommand
{
public:
  KORSelGroupSave();
  ~KORSelGroupSave() override;
};

extern "C" KORCommand* fctCreateKORSelGroupSave();

#endif
