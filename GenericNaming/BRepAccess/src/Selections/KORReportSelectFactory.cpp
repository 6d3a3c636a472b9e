#include "KORReportSelect.h"

#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportBRedge.h"
#include "KORReportErrors.h"
#include "KORReportFedge.h"
#include "KORReportFsur.h"
#include "KORReportGNAccess.h"
#include "KORReportIRedge.h"
#include "KORReportLevels.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"
#include "KORReportVertex.h"

#include <iostream>
#include <string>

namespace
{
// Header and end lines around every factory.
class KORSelectFactoryTrace
{
public:
  explicit KORSelectFactoryTrace(const char* iSource) : _on(ReportTrace(-1) >= 1)
  {
    if (!_on)
      return;
    std::cout << "-----> KORReportSelect::GetSelect <-----" << std::endl;
    std::cout << iSource << std::endl;
  }
  KORSelectFactoryTrace(const KORSelectFactoryTrace&) = delete;
  KORSelectFactoryTrace& operator=(const KORSelectFactoryTrace&) = delete;
  // Printed once the selection is built (an error passes on without it).
  void End() const
  {
    if (_on)
      std::cout << "<----- End Of KORReportSelect::GetSelect ----->" << std::endl;
  }

private:
  bool _on;
};

void KORSelectFactoryRefuse(const char* iWhy)
{
  if (ReportTrace(-1) >= 1)
  {
    std::cout << "-----> KORReportSelect::GetSelect :" << std::endl;
    std::cout << iWhy << std::endl;
  }
  KORReportRaise(KORReportInputError, 0x20001);
}

// Both forms of an extended label: the type letter chooses the class.
template <class Label>
KORReportSelect* KORSelectFromExtendedLabel(Label* iLabel)
{
  KORSelectFactoryTrace trace("Selector factory from an extended label");
  if (!iLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  const Label* label = iLabel;
  KORReportSelect* select = nullptr;
  switch (KORReportSelect::ExtendedLabelType(label))
  {
  case 'S':
    select = new KORReportRsur(label);
    break;
  case 'I':
    select = new KORReportIRedge(label);
    break;
  case 'B':
    select = new KORReportBRedge(label);
    break;
  case 'V':
    select = new KORReportVertex(*label);
    break;
  default:
    KORReportRaise(KORReportInternalError, 0x20001);
  }
  trace.End();
  return select;
}
} // namespace

KORReportSelect* KORReportSelect::GetSelect(KORBrpScope* iScope, KORBaseUnknown_var iCell, int iKind)
{
  KORSelectFactoryTrace trace("Selector factory from a topological sub-element");
  const int check = KORReportTopoAccess::CheckTopoForBrepAc(iCell);
  const int level = ReportTrace(-1);
  if (level >= 1)
  {
    std::cout << "Type : " << iKind << std::endl;
    std::cout << "Check Select SubElt : " << check << std::endl;
  }
  // The check accepts anything in the current topology mode: a null cell or scope is refused here.
  if (!check || !iCell || !iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  static const char* const builds[] = {nullptr, "Build Rsur", "Build IRedge ", "Build BRedge ", nullptr, nullptr,
                                       nullptr, "Build Fedge ", "Build Fsur ", "Build Vertex "};
  if (iKind < 1 || iKind > 9 || !builds[iKind])
    KORReportRaise(KORReportInternalError, 0x20001);
  if (level >= 2)
    std::cout << builds[iKind] << std::endl;
  if (level >= 3)
  {
    std::cout << "Dump of selecting scope :" << std::endl;
    KORReportGNAccess::Dump(iScope);
  }
  KORReportSelect* select = nullptr;
  switch (iKind)
  {
  case 1:
    select = new KORReportRsur(iCell, iScope);
    break;
  case 2:
    select = new KORReportIRedge(iCell, iScope);
    break;
  case 3:
    select = new KORReportBRedge(iCell, iScope);
    break;
  case 7:
    select = new KORReportFedge(iCell, iScope);
    break;
  case 8:
    select = new KORReportFsur(iCell, iScope);
    break;
  default:
    select = new KORReportVertex(iCell, iScope);
    break;
  }
  trace.End();
  return select;
}

KORReportSelect* KORReportSelect::GetSelect(KORString* iLabel)
{
  return KORSelectFromExtendedLabel(iLabel);
}

KORReportSelect* KORReportSelect::GetSelect(_SEQUENCE_octet* iLabel)
{
  return KORSelectFromExtendedLabel(iLabel);
}

KORReportSelect* KORReportSelect::GetSelect(const KORNamingReference* iReference, KORINamingContext_var iContext)
{
  KORSelectFactoryTrace trace("Selector factory from a KORNamingReference");
  if (!iReference || !iReference->IsAKindOf(KORNamingEtiquette::ClassName()))
    KORReportRaise(KORReportInputError, 0x20001);
  const auto* etiquette = static_cast<const KORNamingEtiquette*>(iReference);
  const KORNamingAtom* type = etiquette->GetType();
  const std::string name = type && type->GetPrintableName() ? type->GetPrintableName()->ConvertToChar() : "";
  KORReportSelect* select = nullptr;
  if (name == "Face")
    select = new KORReportRsur(iReference, iContext);
  else if (name == "Edge")
    select = new KORReportIRedge(iReference, iContext);
  else if (name == "BEdge")
    select = new KORReportBRedge(iReference, iContext);
  else if (name == "Vertex")
    select = new KORReportVertex(iReference, iContext);
  else
    KORSelectFactoryRefuse("wrong KORNamingReference format for selector");
  trace.End();
  return select;
}

KORReportSelect* KORReportSelect::GetSelect(KORISpecObject_var iFeature)
{
  KORSelectFactoryTrace trace("Selector factory from a KORISpecObject");
  const std::string type = iFeature ? iFeature->GetType().ConvertToChar() : "";
  KORReportSelect* select = nullptr;
  if (type == "BrpRsur")
    select = new KORReportRsur(iFeature);
  else if (type == "BrpIRedge")
    select = new KORReportIRedge(iFeature);
  else if (type == "BrpBRedge")
    select = new KORReportBRedge(iFeature);
  else if (type == "BrpVertex")
    select = new KORReportVertex(iFeature);
  else
  {
    if (ReportTrace(-1) > 3 && iFeature)
      std::cout << "Feature : " << iFeature->GetName().ConvertToChar() << " of type " << type << std::endl;
    KORSelectFactoryRefuse("wrong spec object type for selector");
  }
  trace.End();
  return select;
}
