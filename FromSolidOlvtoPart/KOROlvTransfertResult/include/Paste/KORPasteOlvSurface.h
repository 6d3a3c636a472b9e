#ifndef KORPasteOlvSurface_h
#define KORPasteOlvSurface_h

#include "KORPasteOlv3DElementByEngine.h"

// The converter of a legacy surface ("KOR_5_1", "KOR_5_2", "KOR_25_1", "KOR_47_1"): a surface datum holding the
// skin, its faces named 1, its bounding cells 2, 3, ....
class KORPasteOlvSurface : public KORPasteOlv3DElementByEngine
{
  KORDeclareClass

public:
  explicit KORPasteOlvSurface(KORBaseUnknown* iElementObject) : KORPasteOlv3DElementByEngine(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount, KORBody_var& iBody,
                      KORTOVJournalList** oJournal) override;
  int GetFeatureKind(int iFailedCount) override;
};

#endif
