#ifndef KORPasteOlvBrep_h
#define KORPasteOlvBrep_h

#include "KORPasteOlv3DElementByEngine.h"

// The converter of a legacy B-rep (late types "KOR_7_1", "KOR__253_0", "KOR__253_1", "KOR__254_0", "KOR__254_1"): a
// solid-geometry feature, or a surface datum when part of it failed; its cells named by legacy face number, then its
// hole borders on from the last face.
class KORPasteOlvBrep : public KORPasteOlv3DElementByEngine
{
  KORDeclareClass

public:
  explicit KORPasteOlvBrep(KORBaseUnknown* iElementObject) : KORPasteOlv3DElementByEngine(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount, KORBody_var& iBody,
                      KORTOVJournalList** oJournal) override;
  int GetFeatureKind(int iFailedCount) override;
};

#endif
