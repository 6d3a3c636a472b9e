#include "KORCSGMsgCatalogs.h"

KORMsgCatalog* KORCSGMsgCatalogs::_CheckMsgCat = nullptr;

const KORMsgCatalog& KORCSGMsgCatalogs::GetCheckMsgCat()
{
  if (_CheckMsgCat)
    return *_CheckMsgCat;
  // Kept before loading: a catalog that is missing is not searched for again at each message.
  _CheckMsgCat = new KORMsgCatalog;
  _CheckMsgCat->LoadMsgCatalog("KORCSGCheckMsg");
  return *_CheckMsgCat;
}

void KORCSGMsgCatalogs::DeleteCheckMsgCat()
{
  delete _CheckMsgCat;
  _CheckMsgCat = nullptr;
}
