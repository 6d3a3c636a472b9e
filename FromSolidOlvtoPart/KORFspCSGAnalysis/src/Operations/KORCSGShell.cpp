#include "KORCSGShell.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORError.h"
#include "KORIPrtFactory.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"
#include "Operations/KORCSGShellData.h"

KORImplementClass(KORCSGShell, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
// A legacy stack handed over by a read: given back to the legacy model however the reading ends.
struct KORCSGShellStack
{
  int stack = 0;
  explicit KORCSGShellStack(int iStack) : stack(iStack) {}
  KORCSGShellStack(const KORCSGShellStack&) = delete;
  KORCSGShellStack& operator=(const KORCSGShellStack&) = delete;
  ~KORCSGShellStack()
  {
    int code = 0;
    finpil(stack, code);
  }
};

KORUnicodeString KORCSGShellText(const char* iKey, const std::vector<std::string>& iParameters = {})
{
  return KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, iParameters).c_str());
}
} // namespace

KORCSGShell::KORCSGShell(int iAddress, KORCSGSolid* iSolid)
  : KORCSGUnaryOperation(iAddress, iSolid), _data(std::make_unique<KORCSGShellData>())
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  double offset1 = 0.0, offset2 = 0.0;
  KORRawCollint faces;
  int constraints = 0;
  if (GetCompo(iAddress, offset1, offset2, faces, constraints) != 0)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGShell::KORCSGShell Off1 = %g Off2 = %g\n", offset1, offset2);
  int faceCount = 0, code = 0;
  lecnpa(iAddress, faceCount, code);
  if (code)
    KORCSGRaiseImpossible();
  std::vector<int> removed;
  removed.reserve(static_cast<size_t>(faces.Size()));
  for (int rank = 1; rank <= faces.Size(); ++rank)
  {
    const int face = faces[rank];
    removed.push_back(face);
    if (KORCSGIsRsur(solid, face))
      AddPath(new KORCSGRsur(face, solid, iAddress));
    else
      AddPath(new KORCSGPath(face, solid, iAddress));
  }
  *_data = KORCSGShellData::Make(offset1, offset2, std::move(removed), faceCount, constraints);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGShell::KORCSGShell nfac = %d\n", faceCount);
}

KORCSGShell::~KORCSGShell() = default;

int KORCSGShell::GetFaceCount() const { return _data->faceCount; }
double KORCSGShell::GetThickness1() const { return _data->thickness1; }
double KORCSGShell::GetThickness2() const { return _data->thickness2; }
const std::vector<int>& KORCSGShell::GetRemovedFaces() const { return _data->removedFaces; }
int KORCSGShell::GetConstraints() const { return _data->constraints; }

int KORCSGShell::GetCompo(int iAddress, double& oOffset1, double& oOffset2, KORRawCollint& oFaces, int& oConstraints)
{
  int stack = 0, code = 0;
  soclsh(iAddress, oOffset1, oOffset2, stack, oConstraints, code);
  if (code || stack == 0)
    return code;
  // The constraints are kept for the check, which refuses them; the faces are read all the same.
  const KORCSGShellStack held(stack);
  int size = 0;
  infpil(stack, size, code);
  if (code || size < 0)
    KORCSGRaiseImpossible();
  for (int rank = 1; rank <= size; ++rank)
  {
    int face = 0;
    lecpil(stack, rank, face, code);
    if (code)
      KORCSGRaiseImpossible();
    oFaces.Append(face);
  }
  if (oConstraints != 0 && CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGShell::GetCompo constraints should be null.\n");
  return 0;
}

int KORCSGShell::MigrePrimitive(int iPolarity)
{
  KORCSGSolid* solid = GetSolid();
  int result = 0;
  KORISpecObject_var shell;
  KORCSGMigrationFrame("int KORCSGShell::MigrePrimitive", [&] {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" -----> KORCSGShell::MigrePrimitive  polarite = %d\n", iPolarity);
    // A shell would drop the constraints: the check refuses it, and so does its migration.
    if (_data->Check().status != 0)
      KORCSGRaiseImpossible();
    const KORIPrtFactory_var factory = solid->GetPrtFactory();
    if (factory == nullptr)
      KORCSGRaiseImpossible();
    KORListValKORISpecObject_var faces;
    for (int face : _data->removedFaces)
    {
      // A shell missing one of its removed faces would close that face: none is made, and no face
      // feature more is asked for.
      const KORISpecObject_var feature = MigrePath(face, GetOperand(), 1);
      if (feature == nullptr)
        KORCSGRaiseImpossible();
      faces.Append(feature);
    }
    KORISpecObject* made =
      factory->CreateShell(&faces, _data->InnerThickness(iPolarity), _data->OuterThickness(iPolarity));
    shell = KORISpecObject_var(made);
    if (made)
      made->Release();
    if (shell != nullptr)
    {
      PutResult(shell);
      result = 1;
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint("<---- KORCSGShell::MigrePrimitive  OK\n");
  }, [&](const KORError&) {
    result = 0;
  }, KORCSGFrameTrace::NameAndMessage);
  solid->Increment();
  ProcCompAnalysis(shell, GetAddressOlv(), solid->GetModel(), 0);
  return result;
}

KORUnicodeString KORCSGShell::BuildEtiquette(int iItysur, int iNumsur)
{
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGShell::BuildEtiquette   numsur= %d\n", iNumsur);
  const KORListValKORUnicodeString below = BuildEtiquetteUnary(iItysur, iNumsur);
  if (below.Size() == 0)
    return KORUnicodeString("");
  if (below.Size() > 1)
    KORCSGRaiseImpossible();
  const int side = _data->SideCode(iNumsur);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" infocsg = %d    ( 1 <=> face inside    2 <=> face outside )\n", side);
  KORUnicodeString label;
  KORBuildShellEtiquette(result, side, below[1], label);
  return label;
}

KORCSGStatusTypeEnum KORCSGShell::CheckOp()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGShell::CheckOp sur %s\n", GetId().ConvertToChar());
  const KORCSGShellData::Verdict verdict = _data->Check();
  KORUnicodeString text("");
  if (verdict.status != 0)
  {
    const KORUnicodeString reason = KORCSGShellText(verdict.key.c_str());
    if (KORCSGSolid* solid = GetSolid())
      solid->AddNotYetImpl(reason);
    text = KORCSGShellText("OperationNYI", {reason.ConvertToChar()});
  }
  SetStatus(verdict.status, text);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGShell::CheckOp %d\n", verdict.status);
  return verdict.status;
}
