#include "KORChangeSourceDlg.h"

KORChangeSourceDlg::KORChangeSourceDlg(KORDialog* iParent, const KORUnicodeString& iPath)
  : KORFrmFile(iParent, "ChangeSource", 512), _path(iPath)
{
}
