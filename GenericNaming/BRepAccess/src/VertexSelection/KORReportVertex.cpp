#include "KORReportVertex.h"

#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportBRedge.h"
#include "KORReportBoundingCellsIterator.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>
#include <vector>

namespace
{
void KORVertexDeleteSupports(KORListPtrKORReportSelect& ioSupports)
{
  for (KORReportSelect* support : ioSupports)
    delete support;
  ioSupports.RemoveAll();
}

[[noreturn]] void KORVertexRaiseConnexity(unsigned int iId)
{
  KORReportConnexityError error(iId, nlsReportConnexityError, nlsGenericNamingErrorCatalog);
  error.PutList();
  error.Throw(__FILE__, __LINE__);
}

void KORVertexUnMarkAll(const KORBrpScope& iScope, bool iReport)
{
  for (int i = 1; i <= iScope.GetNbNodes(); ++i)
  {
    KORBrpObject* node = iScope.GetNode(i);
    if (!node)
      continue;
    if (iReport && node->IsMarked() && ReportTrace(-1) >= 2)
      std::cout << "KORReportVertex::KORReportVertex : node deja marque dans le scope initial -> probleme"
                << std::endl;
    node->UnMark();
  }
}

// Marks the nodes of the candidate's cells; true when one was marked already (a support found before).
bool KORVertexMarkCandidate(KORBrpScope& iScope, const KORReportSelect& iCandidate)
{
  const KORListValKORBaseUnknown_var* cells = iCandidate.GetTopoElts();
  if (!cells)
    KORReportRaise(KORReportInputError, 0x20001);
  for (const KORBaseUnknown_var& cell : *cells)
  {
    KORListPtrKORBrpObject nodes;
    iScope.FindNodesAssociatedToObject(cell, nodes);
    for (int i = nodes.Size(); i >= 1; --i)
    {
      KORBrpObject* node = nodes[i];
      if (!node)
        continue;
      if (node->IsMarked())
        return true;
      node->Mark();
    }
  }
  return false;
}

// Header and end lines of the writers; at level 3 the result is read back so that a label that does
// not read raises the reader's error here.
class KORVertexWriterTrace
{
public:
  KORVertexWriterTrace() : _level(ReportTrace(-1))
  {
    if (_level >= 1)
      std::cout << "-----> KORReportVertex::GetExtendedLabel <----- " << std::endl;
  }
  KORVertexWriterTrace(const KORVertexWriterTrace&) = delete;
  KORVertexWriterTrace& operator=(const KORVertexWriterTrace&) = delete;
  template <class Label>
  void End(const Label& iLabel) const
  {
    if (_level >= 3)
    {
      std::cout << "-----> KORReportVertex::GetExtendedLabel : " << std::endl;
      std::cout << "Build test Vertex on extended label " << std::endl;
      const KORReportVertex test(iLabel);
    }
    if (_level >= 1)
      std::cout << "-----> End Of KORReportVertex::GetExtendedLabel <----- " << std::endl;
  }

private:
  int _level;
};

void KORVertexReaderTrace()
{
  if (ReportTrace(-1) >= 2)
    std::cout << "---->  Creation of Vertex on Extended Label : " << std::endl;
}
} // namespace

KORReportVertex::KORReportVertex(const _SEQUENCE_octet& iLabel)
{
  KORVertexReaderTrace();
  try
  {
    if (ExtendedLabelType(&iLabel) != 'V')
      KORReportRaise(KORReportInputError, 0x20001);
    const unsigned long end = iLabel.length();
    unsigned long pos = OctetBodyPosition;
    while (pos < end)
    {
      _SEQUENCE_octet subLabel = ReadOctetSubLabel(iLabel, pos, end);
      KORReportSelect* support = GetSelect(&subLabel);
      if (!support)
        KORReportRaise(KORReportInputError, 0x20001);
      _supports.Append(support);
    }
  }
  catch (...)
  {
    KORVertexDeleteSupports(_supports);
    throw;
  }
}

KORReportVertex::KORReportVertex(const KORString& iLabel)
{
  KORVertexReaderTrace();
  try
  {
    if (ExtendedLabelType(&iLabel) != 'V')
      KORReportRaise(KORReportInputError, 0x20001);
    int pos = 0;
    FirstLabelPosition(pos, &iLabel);
    int more = 1;
    while (more)
    {
      std::unique_ptr<KORString> subLabel(ReadSubLabel(pos, &iLabel));
      KORReportSelect* support = GetSelect(subLabel.get());
      if (!support)
        KORReportRaise(KORReportInputError, 0x20001);
      _supports.Append(support);
      more = NextLabel(pos, &iLabel);
    }
  }
  catch (...)
  {
    KORVertexDeleteSupports(_supports);
    throw;
  }
}

KORReportVertex::KORReportVertex(KORBaseUnknown_var iVertex, KORBrpScope* iScope)
{
  if (!iScope || !iVertex)
    KORReportRaise(KORReportInputError, 0x20001);
  const int level = ReportTrace(-1);
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  if (!body)
    KORReportRaise(KORReportInputError, 0x20001);
  if (level >= 2)
  {
    std::cout << "----- Creation of Vertex on Subelt, Body : ";
    KORReportTopoAccess::DumpTopo(iVertex);
    std::cout << " ";
    KORReportTopoAccess::DumpTopo(body);
    std::cout << std::endl;
  }
  KORVertexUnMarkAll(*iScope, true);

  std::vector<std::pair<KORBaseUnknown_var, int>> cells;
  KORReportBoundingCellsIterator around(body, iVertex);
  KORBaseUnknown_var cell;
  int dimension = -1;
  while (around.Next(cell, dimension))
    cells.emplace_back(cell, dimension);

  int border = -1;
  int faces = 0;
  int edges = 0;
  for (const auto& entry : cells)
  {
    if (border == 1)
      break;
    if (entry.second == 2)
    {
      ++faces;
      border = 0;
    }
    else if (entry.second == 1)
    {
      ++edges;
      if (border == 0)
        border = 1;
    }
  }
  if (level >= 2)
    std::cout << "-----> KORReportVertex::KORReportVertex : edgeLikeBorder = " << border << std::endl;

  try
  {
    for (const auto& entry : cells)
    {
      std::unique_ptr<KORReportSelect> candidate;
      if (entry.second == 1 && border == 1)
        candidate = std::make_unique<KORReportBRedge>(entry.first, iScope);
      else
        candidate = std::make_unique<KORReportRsur>(entry.first, iScope);
      if (KORVertexMarkCandidate(*iScope, *candidate))
      {
        if (level >= 2)
          std::cout << "KORReportVertex::KORReportVertex : support deja trouve" << std::endl;
        continue;
      }
      if (level >= 2)
        std::cout << "KORReportVertex::KORReportVertex : support OK" << std::endl;
      _supports.Append(candidate.release());
    }
    KORVertexUnMarkAll(*iScope, false);
    const int count = _supports.Size();
    if ((count == 1 && edges > 0) || (count <= 2 && faces > 0))
      KORVertexRaiseConnexity(0x20003);
  }
  catch (...)
  {
    KORVertexDeleteSupports(_supports);
    throw;
  }
  if (level >= 2)
    Dump();
}

KORReportVertex::~KORReportVertex()
{
  KORVertexDeleteSupports(_supports);
}

KORString* KORReportVertex::GetExtendedLabel() const
{
  const KORVertexWriterTrace trace;
  auto label = std::make_unique<KORString>(StartExtendedLabel('V'));
  for (const KORReportSelect* support : _supports)
  {
    if (!support)
      KORReportRaise(KORReportInternalError, 0x20001);
    std::unique_ptr<KORString> subLabel(support->GetExtendedLabel());
    if (!subLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    AppendSubLabel(*label, *subLabel);
  }
  trace.End(*label);
  return label.release();
}

_SEQUENCE_octet* KORReportVertex::GetExtendedLabelSequence() const
{
  const KORVertexWriterTrace trace;
  std::unique_ptr<_SEQUENCE_octet> label(StartExtendedLabelSequence('V'));
  for (const KORReportSelect* support : _supports)
  {
    if (!support)
      KORReportRaise(KORReportInternalError, 0x20001);
    std::unique_ptr<_SEQUENCE_octet> subLabel(support->GetExtendedLabelSequence());
    if (!subLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    AppendOctetSubLabel(*label, *subLabel);
  }
  trace.End(*label);
  return label.release();
}

void KORReportVertex::ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph)
{
  const int level = ReportTrace(-1);
  if (level >= 2)
  {
    std::cout << "*****************************" << std::endl << "Defined Vertex : " << std::endl
              << "*****************************" << std::endl;
    Dump();
  }
  if (GetTopoElts())
    return;
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  std::vector<std::unique_ptr<KORListValKORBaseUnknown_var>> sets;
  for (KORReportSelect* support : _supports)
  {
    if (!support)
      KORReportRaise(KORReportInternalError, 0x20001);
    sets.emplace_back(support->GetBrep(iScope, iGraph));
    if (!sets.back())
      KORReportRaise(KORReportInternalError, 0x20001);
  }
  std::vector<KORListValKORBaseUnknown_var*> pointers;
  for (const auto& set : sets)
    pointers.push_back(set.get());
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  std::unique_ptr<KORListValKORBaseUnknown_var> common(
      KORReportTopoAccess::GetCommunVertices(body, pointers.data(), static_cast<int>(pointers.size())));
  if (!common || common->Size() == 0)
    KORVertexRaiseConnexity(0x20002);
  PutConnexity(common->Size() == 1 ? Connex : NoConnex);
  PutTopoElts(common.release());
  if (level >= 2)
  {
    std::cout << "*****************************" << std::endl << "Vertex solution : " << std::endl
              << "*****************************" << std::endl;
    Dump();
  }
}

KORListValKORBaseUnknown_var* KORReportVertex::GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts)
{
  ExtractConnexComp(iScope, iScope ? iScope->GetGraph() : nullptr);
  oCounts = new KORRawCollint;
  auto result = std::make_unique<KORListValKORBaseUnknown_var>();
  for (KORReportSelect* support : _supports)
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(support->GetBrep(iScope, iScope->GetGraph()));
    const int count = cells ? cells->Size() : 0;
    if (cells)
      for (const KORBaseUnknown_var& cell : *cells)
        result->Append(cell);
    oCounts->Append(count);
  }
  return result.release();
}

KORListPtrKORString* KORReportVertex::GetSupportLabel() const
{
  if (_supports.Size() == 0)
    return nullptr;
  auto labels = std::make_unique<KORListPtrKORString>();
  try
  {
    for (const KORReportSelect* support : _supports)
    {
      if (!support)
        KORReportRaise(KORReportInternalError, 0x20001);
      labels->Append(support->GetExtendedLabel());
    }
  }
  catch (...)
  {
    DeleteStrings(labels.release());
    throw;
  }
  return labels.release();
}

int KORReportVertex::IsEqual(const KORReportSelect* iOther) const
{
  const int level = ReportTrace(-1);
  if (level >= 1)
    std::cout << "-----> KORReportVertex::IsEqual <----- " << std::endl;
  int result = 0;
  if (iOther && std::string(iOther->IsA()) == IsA() &&
      const_cast<KORReportSelect*>(iOther)->GetFlag() == KORReportPartition::None)
  {
    if (level >= 2)
    {
      std::cout << "-----> KORReportVertex::IsEqual : " << std::endl;
      DumpLabel();
      iOther->DumpLabel();
    }
    std::vector<std::unique_ptr<KORReportSelect>> others;
    {
      std::unique_ptr<KORListPtrKORString, void (*)(KORListPtrKORString*)> labels(iOther->GetSupportLabel(),
                                                                                  &DeleteStrings);
      if (!labels)
        KORReportRaise(KORReportInputError, 0x20001);
      for (KORString* label : *labels)
      {
        others.emplace_back(GetSelect(label));
        if (!others.back())
          KORReportRaise(KORReportInputError, 0x20001);
      }
    }
    result = others.size() == static_cast<size_t>(_supports.Size()) ? 1 : 0;
    for (int i = 1; i <= _supports.Size() && result; ++i)
    {
      result = 0;
      for (auto& other : others)
      {
        if (other && _supports[i]->IsEqual(other.get()))
        {
          other.reset();
          result = 1;
          break;
        }
      }
    }
  }
  std::cout << "-----> KORReportVertex::IsEqual : " << result << std::endl;
  std::cout << "<----- End Of KORReportVertex::IsEqual -----> " << std::endl;
  return result;
}

void KORReportVertex::DumpLabel() const
{
  const KORReportTraceMute mute;
  std::cout << " (- Vertex - " << "Supports : ";
  for (const KORReportSelect* support : _supports)
  {
    if (support)
    {
      support->DumpLabel();
      std::cout << " - ";
    }
    else
      std::cout << "0 -";
  }
  std::cout << ")";
}

void KORReportVertex::Dump() const
{
  const KORReportTraceMute mute;
  std::cout << std::endl
            << "<---------------------------------------> " << std::endl
            << "       ----- Dump of Vertex -----" << std::endl
            << std::endl;
  DumpTopo();
  std::cout << "Nbr of Rsur Supports : " << _supports.Size() << std::endl;
  if (_supports.Size() > 0)
  {
    std::cout << "Labels of Rsur Supports : " << std::endl;
    for (const KORReportSelect* support : _supports)
    {
      if (support)
        support->DumpLabel();
      std::cout << std::endl;
    }
  }
  std::cout << "<---------------------------------------> " << std::endl;
}
