#ifndef KOROleDocument_h
#define KOROleDocument_h

#include "KOROleRecorder.h"

// The OLE side of an editor's document, recorded: saving an embedded document into its container
// and telling the container that the document was saved.
class KOROleDocument : public KOROleRecorder
{
public:
  HRESULT SaveEmbed() { return Record("SaveEmbed"); }
  HRESULT NotifySave() { return Record("NotifySave"); }
};

#endif
