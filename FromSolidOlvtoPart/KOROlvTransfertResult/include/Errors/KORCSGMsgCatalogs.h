#ifndef KORCSGMsgCatalogs_h
#define KORCSGMsgCatalogs_h

#include "KORMsgCatalog.h"

// Holds the conversion's message catalog "KORCSGCheckMsg", loaded on first use and kept until
// DeleteCheckMsgCat.
class KORCSGMsgCatalogs
{
public:
  // The catalog, loaded once; a catalog that cannot be found stays empty until DeleteCheckMsgCat.
  static const KORMsgCatalog& GetCheckMsgCat();
  static void DeleteCheckMsgCat();

private:
  static KORMsgCatalog* _CheckMsgCat;
};

#endif
