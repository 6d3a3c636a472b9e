#ifndef KORPasteOlvSKI_h
#define KORPasteOlvSKI_h

#include "KORPasteOlv3DElementByEngine.h"

// The converter of a legacy skin ("KOR_13_1", "KOR__253_52"): a surface datum; its cells named by legacy face
// number, then its border edges and hole borders on from the last face.
class KORPasteOlvSKI : public KORPasteOlv3DElementByEngine
{
  KORDeclareClass

public:
  explicit KORPasteOlvSKI(KORBaseUnknown* iElementObject) : KORPasteOlv3DElementByEngine(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount, KORBody_var& iBody,
                      KORTOVJournalList** oJournal) override;
  int GetFeatureKind(int iFailedCount) override;
};

#endif
