#include "KORCSGFillet.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRedge.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORMathConstants.h"
#include "Operations/KORCSGFilletData.h"

#include <cmath>
#include <cstdlib>

KORImplementClass(KORCSGFillet, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
// The scale of a similitude (1 for any other map) and the sign of the determinant of a positioning's
// matrix, given by columns.
void KORCSGFilletScale(const double* iMatrix, double& oScale, int& oSign)
{
  const double* a = iMatrix;
  const double* b = iMatrix + 3;
  const double* c = iMatrix + 6;
  const double det = a[0] * (b[1] * c[2] - b[2] * c[1]) - b[0] * (a[1] * c[2] - a[2] * c[1]) +
                     c[0] * (a[1] * b[2] - a[2] * b[1]);
  oSign = det < 0 ? -1 : 1;
  auto dot = [](const double* u, const double* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };
  const double k2 = dot(a, a);
  const double tolerance = KORSqrtEpsg * (1.0 + k2);
  const bool similitude = k2 > tolerance && std::fabs(dot(b, b) - k2) <= tolerance &&
                          std::fabs(dot(c, c) - k2) <= tolerance && std::fabs(dot(a, b)) <= tolerance &&
                          std::fabs(dot(a, c)) <= tolerance && std::fabs(dot(b, c)) <= tolerance;
  oScale = similitude ? std::sqrt(k2) : 1.0;
}
} // namespace

KORCSGFillet::KORCSGFillet(int iJfc, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iJfc, iSolid)
{
  _data = std::make_unique<KORCSGFilletData>(KORCSGFilletData::Read(KORCSGLocateBlock(iJfc, 14)));
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGFillet::CSGFillet _nbBloc = %d\n", _data->nbBloc);
  if (GetNbOwnTra() && GetOwnTra())
    KORCSGFilletScale(GetOwnTra(), _scale, _orientationSign);
  for (const KORCSGFilletData::Constraint& constraint : _data->constraints)
  {
    std::vector<int>& paths = _paths.emplace_back();
    for (int reference : constraint.references)
    {
      int element = 0, code = 0;
      lecpa2(iJfc, std::abs(reference), element, code);
      if (code != 0 || element == 0)
        KORCSGRaiseImpossible();
      paths.push_back(element);
      if (FindPath(element))
        continue;
      if (KORCSGIsRedge(iSolid, element))
        AddPath(new KORCSGRedge(element, iSolid, iJfc));
      else if (KORCSGIsRsur(iSolid, element))
        AddPath(new KORCSGRsur(element, iSolid, iJfc));
      else
        AddPath(new KORCSGPath(element, iSolid, iJfc));
    }
  }
}

KORCSGFillet::~KORCSGFillet() = default;

const std::vector<int>& KORCSGFillet::GetPaths(int iConstraint) const
{
  if (iConstraint < 1 || iConstraint > static_cast<int>(_paths.size()))
    KORCSGRaiseImpossible();
  return _paths[static_cast<size_t>(iConstraint - 1)];
}

KORCSGStatusTypeEnum KORCSGFillet::CheckOp()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGFillet::CheckOp sur %s\n", GetId().ConvertToChar());
  const KORCSGFilletData::Verdict verdict = _data->Check();
  KORUnicodeString text;
  if (verdict.status == 2)
  {
    const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
    const KORUnicodeString reason(catalog.BuildMessage(verdict.key.c_str(), {}).c_str());
    GetSolid()->AddNotYetImpl(reason);
    text = KORUnicodeString(catalog.BuildMessage("OperationNYI", {reason.ConvertToChar()}).c_str());
  }
  SetStatus(verdict.status, text);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGFillet::CheckOp  Etat= %d\n", verdict.status);
  return verdict.status;
}

int KORCSGFillet::MigrePrimitive(int)
{
  // The part factory has no fillet creation yet: nothing is made and no result is put.
  if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGFillet::MigrePrimitive : not yet implemented fillet creation\n");
  return 0;
}

KORUnicodeString KORCSGFillet::BuildEtiquette(int iItysur, int iNumsur)
{
  const KORListValKORUnicodeString labels = BuildEtiquetteUnary(iItysur, iNumsur);
  if (labels.Size() == 0)
    return KORUnicodeString();
  // A fillet makes no face of its own until it is converted.
  KORCSGRaiseImpossible();
}
