#include "KORReportIRedge.h"

#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportBoundingCellsIterator.h"
#include "KORReportEdgeLimitsForms.h"
#include "KORReportErrors.h"
#include "KORReportFormServices.h"
#include "KORReportFedgePartition.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"
#include "KORReportHolders.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

KORReportIRedge::KORReportIRedge() = default;

KORReportIRedge::KORReportIRedge(const KORString* iLabel)
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "---->  Creation de IRedge sur Extended Label : " << std::endl;
  try
  {
    if (!iLabel || ExtendedLabelType(iLabel) != 'I')
      KORReportRaise(KORReportInputError, 0x20001);
    if (level >= 4)
      std::cout << "---->  Extended Label in char: " << iLabel->CastToCharPtr() << std::endl;
    int pos = 0;
    FirstLabelPosition(pos, iLabel);
    std::unique_ptr<KORString> left(ReadSubLabel(pos, iLabel));
    _leftSupport = new KORReportRsur(left.get());
    if (!NextLabel(pos, iLabel))
      KORReportRaise(KORReportInternalError, 0x20001);
    std::unique_ptr<KORString> right(ReadSubLabel(pos, iLabel));
    _rightSupport = new KORReportRsur(right.get());
    if (!NextLabel(pos, iLabel))
      KORReportRaise(KORReportInternalError, 0x20001);
    _flag = KORReportEdgeLimitsForms::ReadText(*iLabel, pos, _limits1, _limits2);
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
  if (level >= 3)
  {
    std::cout << "----> ";
    DumpLabel();
    std::cout << std::endl;
  }
}

KORReportIRedge::KORReportIRedge(const _SEQUENCE_octet* iLabel)
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "---->  Creation de IRedge sur Extended Label : " << std::endl;
  try
  {
    if (!iLabel || ExtendedLabelType(iLabel) != 'I')
      KORReportRaise(KORReportInputError, 0x20001);
    const unsigned long end = iLabel->length();
    unsigned long pos = OctetBodyPosition;
    // Each face reader gets exactly its own slice.
    const _SEQUENCE_octet left = ReadOctetSubLabel(*iLabel, pos, end);
    _leftSupport = new KORReportRsur(&left);
    const _SEQUENCE_octet right = ReadOctetSubLabel(*iLabel, pos, end);
    _rightSupport = new KORReportRsur(&right);
    _flag = KORReportEdgeLimitsForms::ReadOctets(*iLabel, pos, _limits1, _limits2);
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
  if (level >= 3)
  {
    std::cout << "----> ";
    DumpLabel();
    std::cout << std::endl;
  }
}

KORReportIRedge::KORReportIRedge(KORString* iLeftLabel, KORString* iRightLabel, KORListPtrKORString* iLimit1Labels,
                                 KORListPtrKORString* iLimit2Labels, KORReportPartition::FlagType iFlag)
{
  try
  {
    if (!iLeftLabel || !iRightLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    _leftSupport = new KORReportRsur(static_cast<const KORString*>(iLeftLabel));
    _rightSupport = new KORReportRsur(static_cast<const KORString*>(iRightLabel));
    if (iLimit1Labels)
      _limits1.BuildFrom(*iLimit1Labels);
    if (iLimit2Labels)
      _limits2.BuildFrom(*iLimit2Labels);
    _flag = iFlag;
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}

namespace
{
// A limit node must still carry a label; the label made to check it is let go at once.
bool KORIRedgeHasLabel(const KORBrpObject* iNode)
{
  KORBrpLocation* label = iNode ? iNode->GetLocation() : nullptr;
  if (!label)
    return false;
  label->Erase();
  return true;
}
} // namespace

KORReportIRedge::KORReportIRedge(KORBaseUnknown_var iEdge, KORBrpScope* iScope)
{
  if (!iScope || !iEdge)
    KORReportRaise(KORReportInputError, 0x20001);
  const int level = ReportTrace(-1);
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  if (!body)
    KORReportRaise(KORReportInputError, 0x20001);
  if (level >= 2)
  {
    std::cout << "----- Creation de IRedge sur edge, body : ";
    KORReportTopoAccess::DumpTopo(iEdge);
    std::cout << " ";
    KORReportTopoAccess::DumpTopo(body);
    std::cout << std::endl;
  }
  std::vector<KORBaseUnknown_var> faces;
  KORReportBoundingCellsIterator around(body, iEdge);
  KORBaseUnknown_var cell;
  int dimension = -1;
  bool onlyFaces = true;
  while (around.Next(cell, dimension))
  {
    faces.push_back(cell);
    onlyFaces = onlyFaces && dimension == 2;
  }
  // Two cells that are not two faces (a wire edge and itself, a seam's face twice) are no meeting of
  // two faces either.
  if (faces.size() != 2 || !onlyFaces || faces[0] == faces[1])
  {
    KORReportConnexityError error(0x20003, nlsReportConnexityError, nlsGenericNamingErrorCatalog);
    error.PutList();
    error.Throw(__FILE__, __LINE__);
  }
  auto nodes1 = std::make_unique<KORListPtrKORBrpObject>();
  auto nodes2 = std::make_unique<KORListPtrKORBrpObject>();
  KORReportGNAccess::FindNodes(iScope, faces[0], *nodes1);
  KORReportGNAccess::FindNodes(iScope, faces[1], *nodes2);
  if (nodes1->Size() == 0 || nodes2->Size() == 0)
  {
    KORReportGNGraphError error(0x20001);
    error.PutTopo();
    error.Throw(__FILE__, __LINE__);
  }
  try
  {
    KORReportFedgePartition partition;
    partition.EvalInSelectingContext(iScope, *nodes1, *nodes2, faces[0], faces[1], iEdge);
    _flag = partition.GetFlag();
    PutConnexity(partition.IsConnex() ? Connex : NoConnex);
    for (int sense : partition.GetRelativeSens())
      _senses.Append(sense);
    PutTopoElts(KORReportCopyCells(partition.GetSubElts()));
    _leftSupport = new KORReportRsur(nodes1.get(), partition.GetLeftSupport());
    _rightSupport = new KORReportRsur(nodes2.get(), partition.GetRightSupport());
    if (partition.GetNbrLimits() != 0)
    {
      for (const KORBrpObject* node : partition.GetLimits1())
        if (!KORIRedgeHasLabel(node))
          KORReportRaise(KORReportInternalError, 0x20001);
      for (const KORBrpObject* node : partition.GetLimits2())
        if (!KORIRedgeHasLabel(node))
          KORReportRaise(KORReportInternalError, 0x20001);
      _limits1.Eval(partition.GetLimits1());
      _limits2.Eval(partition.GetLimits2());
    }
  }
  catch (...)
  {
    delete _leftSupport;
    delete _rightSupport;
    _leftSupport = _rightSupport = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    DeleteTopoElts();
    throw;
  }
  if (level >= 2)
    Dump();
}

KORReportIRedge::~KORReportIRedge()
{
  delete _leftSupport;
  delete _rightSupport;
}

KORString* KORReportIRedge::GetExtendedLabel() const
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> GetExtendedLabel <----- " << std::endl;
  if (!_leftSupport || !_rightSupport)
    KORReportRaise(KORReportInputError, 0x20001);
  auto label = std::make_unique<KORString>(StartExtendedLabel('I'));
  std::unique_ptr<KORString> left(_leftSupport->GetExtendedLabel());
  std::unique_ptr<KORString> right(_rightSupport->GetExtendedLabel());
  if (!left || !right)
    KORReportRaise(KORReportInputError, 0x20001);
  AppendSubLabel(*label, *left);
  AppendSubLabel(*label, *right);
  KORReportEdgeLimitsForms::WriteText(*label, _flag, _limits1, _limits2);
  if (level >= 4)
  {
    std::cout << "Etiquette finale : " << label->CastToCharPtr() << std::endl;
    std::cout << "Taille etiquette =  " << label->GetLengthInChar() << std::endl;
    std::cout << "Construction iredge de test sur etiquette finale " << std::endl;
    const KORReportIRedge test(label.get());
  }
  return label.release();
}

_SEQUENCE_octet* KORReportIRedge::GetExtendedLabelSequence() const
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> GetExtendedLabel <----- " << std::endl;
  if (!_leftSupport || !_rightSupport)
    KORReportRaise(KORReportInputError, 0x20001);
  std::unique_ptr<_SEQUENCE_octet> label(StartExtendedLabelSequence('I'));
  std::unique_ptr<_SEQUENCE_octet> left(_leftSupport->GetExtendedLabelSequence());
  std::unique_ptr<_SEQUENCE_octet> right(_rightSupport->GetExtendedLabelSequence());
  if (!left || !right)
    KORReportRaise(KORReportInputError, 0x20001);
  AppendOctetSubLabel(*label, *left);
  AppendOctetSubLabel(*label, *right);
  KORReportEdgeLimitsForms::WriteOctets(*label, _flag, _limits1, _limits2);
  if (level >= 4)
  {
    std::cout << "Etiquette finale : " << std::endl;
    const KORReportIRedge test(label.get());
  }
  return label.release();
}

KORRawCollint* KORReportIRedge::GetOrientations(KORBrpScope* iScope)
{
  if (_senses.Size() == 0)
  {
    if (!iScope)
      return nullptr;
    ExtractConnexComp(iScope, iScope->GetGraph());
  }
  return new KORRawCollint(_senses);
}

void KORReportIRedge::ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph)
{
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  const int level = ReportTrace(-1);
  KORListPtrKORBrpObject nodes1;
  KORListPtrKORBrpObject nodes2;
  _limits1.Solve(iScope, nodes1);
  _limits2.Solve(iScope, nodes2);
  if (level >= 2)
  {
    std::cout << "*****************************" << std::endl << "Defined Redge : " << std::endl
              << "*****************************" << std::endl;
    Dump();
  }
  if (!_leftSupport || !_rightSupport)
    KORReportRaise(KORReportInputError, 0x20001);
  KORReportSelect* supports[] = {_leftSupport, _rightSupport};
  for (KORReportSelect* support : supports)
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> faces(support->GetBrep(iScope, iGraph));
    if (!support->GetTopoElts() || support->GetTopoElts()->Size() == 0)
      KORReportRaise(KORReportInternalError, 0x20001);
  }
  auto* left = new KORReportFsurPartition(*_leftSupport->GetTopoElts());
  auto* right = new KORReportFsurPartition(*_rightSupport->GetTopoElts());
  KORReportFedgePartition partition(left, right, nodes1, nodes2, _flag);
  partition.EvalInExtractingContext(iScope);
  PutTopoElts(KORReportCopyCells(partition.GetSubElts()));
  PutConnexity(partition.IsConnex() ? Connex : NoConnex);
  for (int sense : partition.GetRelativeSens())
    _senses.Append(sense);
  if (level >= 2)
  {
    std::cout << "*****************************" << std::endl << "Redge solution : " << std::endl
              << "*****************************" << std::endl;
    Dump();
  }
}

KORListValKORBaseUnknown_var* KORReportIRedge::GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts)
{
  oCounts = nullptr;
  if (ReportTrace(-1) >= 3)
    std::cout << "-----> KORReportIRedge::GetRsurBrep <-----" << std::endl
              << "-----> KORReportIRedge::GetRsurBrep : Resolution de la Redge" << std::endl;
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  if (!GetTopoElts())
    ExtractConnexComp(iScope, iScope->GetGraph());
  const KORListValKORBaseUnknown_var* edges = GetTopoElts();
  if (!edges)
    KORReportRaise(KORReportInternalError, 0x20001);
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  auto result = std::make_unique<KORListValKORBaseUnknown_var>();
  oCounts = new KORRawCollint;
  KORReportSelect* supports[] = {_leftSupport, _rightSupport};
  for (KORReportSelect* support : supports)
  {
    if (!support)
      KORReportRaise(KORReportInputError, 0x20001);
    if (!support->GetTopoElts())
      std::unique_ptr<KORListValKORBaseUnknown_var>(support->GetBrep(iScope, iScope->GetGraph()));
    const KORListValKORBaseUnknown_var* faces = support->GetTopoElts();
    if (!faces)
      KORReportRaise(KORReportInternalError, 0x20001);
    for (const KORBaseUnknown_var& edge : *edges)
    {
      std::unique_ptr<KORListValKORBaseUnknown_var> bording(KORReportTopoAccess::GetBordingFaces(body, edge));
      if (!bording || bording->Size() != 2)
        KORReportRaise(KORReportInternalError, 0x20001);
      bool found = false;
      for (int i = 1; i <= faces->Size() && !found; ++i)
      {
        const KORBaseUnknown_var& face = (*faces)[i];
        if (face == (*bording)[1] || face == (*bording)[2])
        {
          result->Append(face);
          found = true;
        }
      }
      if (!found)
        KORReportRaise(KORReportInternalError, 0x20001);
    }
    oCounts->Append(edges->Size());
  }
  return result.release();
}

KORListPtrKORString* KORReportIRedge::GetSupportLabel() const
{
  if (!_leftSupport || !_rightSupport)
    return nullptr;
  KORReportStringsHolder labels(new KORListPtrKORString);
  labels->Append(_leftSupport->GetExtendedLabel());
  labels->Append(_rightSupport->GetExtendedLabel());
  return labels.release();
}

KORListPtrKORString* KORReportIRedge::GetLimit1Labels() const
{
  return _limits1.CreateStrings();
}

KORListPtrKORString* KORReportIRedge::GetLimit2Labels() const
{
  return _limits2.CreateStrings();
}

KORListPtrKORString* KORReportIRedge::GetLimitsLabels() const
{
  return KORReportEdgeLimitsForms::CreateStrings(_limits1, _limits2);
}

int KORReportIRedge::IsEqual(const KORReportSelect* iOther) const
{
  const int level = ReportTrace(-1);
  if (level >= 1)
    std::cout << "-----> KORReportIRedge::IsEqual <----- " << std::endl;
  int result = 0;
  if (iOther && std::string(iOther->IsA()) == IsA() &&
      const_cast<KORReportSelect*>(iOther)->GetFlag() == _flag)
  {
    const auto* other = static_cast<const KORReportIRedge*>(iOther);
    if (level >= 2)
    {
      std::cout << "-----> KORReportIRedge::IsEqual : " << std::endl;
      DumpLabel();
      other->DumpLabel();
    }
    if (!_leftSupport || !_rightSupport || !other->_leftSupport || !other->_rightSupport)
      KORReportRaise(KORReportInternalError, 0x20001);
    const bool straight = _leftSupport->IsEqual(other->_leftSupport) && _rightSupport->IsEqual(other->_rightSupport);
    const bool crossed =
        !straight && _leftSupport->IsEqual(other->_rightSupport) && _rightSupport->IsEqual(other->_leftSupport);
    if (straight || crossed)
    {
      result = KORReportEdgeLimitsForms::MatchBlocks(_limits1, _limits2, other->_limits1, other->_limits2, crossed);
    }
  }
  std::cout << "-----> KORReportIRedge::IsEqual : " << result << std::endl;
  std::cout << "<----- End Of KORReportIRedge::IsEqual -----> " << std::endl;
  return result;
}

void KORReportIRedge::DumpLabel() const
{
  const KORReportTraceMute mute;
  std::cout << " (- IRedge -" << "Left ";
  if (_leftSupport)
    _leftSupport->DumpLabel();
  std::cout << " - " << "Right ";
  if (_rightSupport)
    _rightSupport->DumpLabel();
  std::cout << " - " << KORReportEdgeLimitsForms::FlagName(_flag) << " - ";
  KORReportEdgeLimitsForms::DumpBlock(_limits1);
  KORReportEdgeLimitsForms::DumpBlock(_limits2);
  std::cout << ")";
}

void KORReportIRedge::Dump() const
{
  const KORReportTraceMute mute;
  std::cout << std::endl
            << "<---------------------------------------> " << std::endl
            << "      ----- Dump of IRedge -----" << std::endl
            << std::endl;
  DumpTopo();
  std::cout << "Relative sens of sub-elements :";
  if (_senses.Size() == 0)
    std::cout << " None";
  for (int sense : _senses)
    std::cout << " " << sense;
  std::cout << std::endl;
  DumpConnexity();
  std::cout << "Label of Left Support : ";
  if (_leftSupport)
    _leftSupport->DumpLabel();
  std::cout << std::endl << "Label of Right Support : ";
  if (_rightSupport)
    _rightSupport->DumpLabel();
  std::cout << std::endl << "Strategy Flag : " << KORReportEdgeLimitsForms::FlagName(_flag) << std::endl;
  KORReportEdgeLimitsForms::DumpBlockLines("Nbr Of First Limits: ", "Labels of First Limits : ", _limits1);
  KORReportEdgeLimitsForms::DumpBlockLines("Nbr Of Second Limits: ", "Labels of Second Limits : ", _limits2);
  std::cout << "<---------------------------------------> " << std::endl;
}
