#ifndef KORFMNewFromBox_h
#define KORFMNewFromBox_h

#include "KORFrmFile.h"
#include "KORString.h"

#include <string>
#include <vector>

// The New From command's file dialog: one filter per type a new document can be made from, "KORPart"
// first; its texts come from the resource file "KORFMNewFromBox".
class KORFMNewFromBox : public KORFrmFile
{
public:
  KORFMNewFromBox(KORDialog* iParent, KORString iName, unsigned long iStyle);
  std::string GetResourceFilename(int iLevel) const override;
  // The types offered, in the order of the filters.
  static std::vector<std::string> NewFromTypes();

private:
  void AddFilter();
};

#endif
