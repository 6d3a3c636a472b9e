#ifndef KORChangeSourceDlg_h
#define KORChangeSourceDlg_h

#include "KORFrmFile.h"
#include "KORUnicodeString.h"

// The file dialog in which the user picks the new file of a link; it keeps the path it was opened on.
class KORChangeSourceDlg : public KORFrmFile
{
public:
  KORChangeSourceDlg(KORDialog* iParent, const KORUnicodeString& iPath);
  const KORUnicodeString& GetOpenedPath() const { return _path; }

private:
  KORUnicodeString _path;
};

#endif
