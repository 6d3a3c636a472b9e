#include "KORCSGExpression.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORINavigateProcedural.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"

#include <array>
#include <cmath>
#include <string>

KORImplementClass(KORCSGExpression, DataExtension, KORCSGUnknown, FromSolidOlvtoPart)
KORImplementTIE(KORINavigateProcedural, KORCSGExpression)

namespace
{
constexpr int KORCSGNameBlock = 110;
constexpr int KORCSGOwnPositioning = 2;
constexpr int KORCSGParentPositioning = 34;
constexpr int KORCSGNameLimit = 70;

} // namespace

KORCSGExpression::~KORCSGExpression() = default;

KORListValKORUnicodeString* KORCSGExpression::GetIdentificators()
{
  KORCSGSolid* solid = nullptr;
  try
  {
    solid = GetSolid();
  }
  catch (const KORError&)
  {
    solid = nullptr;
  }
  int model = solid ? solid->GetModel() : 0;
  if (solid)
    SetCurrentModelOnNuv(&model);
  auto* list = new KORListValKORUnicodeString;
  const int address = GetAddressOlv();
  if (address == 0)
  {
    list->Append(KORUnicodeString("null"));
    return list;
  }
  std::string text;
  if (const KORCSGLegacyBlock block = KORCSGLocateBlock(address, KORCSGNameBlock))
  {
    const int taken = std::min(block.GetByteLength(), KORCSGNameLimit);
    text.resize(static_cast<size_t>(taken));
    block.ReadBytes(0, taken, text.data());
    const size_t end = text.find('\0');
    if (end != std::string::npos)
      text.resize(end);
  }
  else if (solid)
  {
    int relative = 0, code = 0;
    lecnu2(solid->GetJsol(), address, relative, code);
    std::array<char, 128> buffer{};
    int written = 0;
    if (code == 0)
      csgaid(solid->GetJsol(), relative, buffer.data(), static_cast<int>(buffer.size()), written, code);
    if (code == 0 && written > 0)
      text.assign(buffer.data(), static_cast<size_t>(std::min<int>(written, static_cast<int>(buffer.size()))));
  }
  const size_t last = text.find_last_not_of(' ');
  text.resize(last == std::string::npos ? 0 : last + 1);
  list->Append(KORUnicodeString(text.empty() ? "UnknownElement" : text.c_str()));
  return list;
}

void KORCSGExpression::GetTextStatus(KORUnicodeString& oText) { oText = _textStatus; }

void KORCSGExpression::GetStatus(int& oStatus, int& oSecond)
{
  oStatus = _status;
  oSecond = 0;
}

int KORCSGExpression::IsNecessaryToHaveARoot() const { return 0; }

int KORCSGExpression::IsADatum() { return 0; }

int KORCSGExpression::SupportOperation() { return IsADatum() == 0 && IsAMacroPrim() == 0 ? 1 : 0; }

int KORCSGExpression::IsAMacroPrim() { return _macroPrim; }

KORCSGExpression* KORCSGExpression::Inclusion(KORCSGExpression* iA, KORCSGExpression* iB)
{
  if (!iA && !iB)
    KORCSGRaiseImpossible();
  if (!iA)
    return iB;
  if (!iB)
    return iA;
  if (iB->Contains(iA))
    return iB;
  if (iA->Contains(iB))
    return iA;
  return nullptr;
}

namespace
{
// The 12 coefficients of block iKind of the node's element; null without block.
double* KORCSGReadPositioning(KORCSGExpression& iNode, int iKind, bool iInvert, int& oIsMoving)
{
  oIsMoving = 0;
  try
  {
    KORCSGSolid* solid = iNode.GetSolid();
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);
  }
  catch (const KORError&)
  {
    // A node without solid reads the current model.
  }
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iNode.GetAddressOlv(), iKind);
  if (!block)
    return nullptr;
  double values[12];
  block.ReadBytes(0, sizeof(values), values);
  for (double value : values)
    if (!std::isfinite(value))
      KORCSGRaiseImpossible();
  KORMathTransformation transformation(values);
  if (iInvert)
  {
    KORMathTransformation inverse;
    if (!transformation.Inverse(inverse))
      KORCSGRaiseImpossible();
    transformation = inverse;
  }
  auto* coefficients = new double[12];
  transformation.GetCoef(coefficients);
  static constexpr double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 12; ++i)
    if (std::fabs(coefficients[i] - identity[i]) > KORSqrtEpsg)
      oIsMoving = 1;
  return coefficients;
}
} // namespace

double* KORCSGExpression::GetTra(int& oIsMoving)
{
  return KORCSGReadPositioning(*this, KORCSGOwnPositioning, false, oIsMoving);
}

double* KORCSGExpression::GetTraParent(int& oIsMoving)
{
  return KORCSGReadPositioning(*this, KORCSGParentPositioning, true, oIsMoving);
}

KORRawCollint KORCSGExpression::GetListFCSave() { return _listFC; }

int KORCSGExpression::IsListFCSave() { return _listSaved; }

void KORCSGExpression::PutListFC(KORRawCollint iList)
{
  _listFC = iList;
  _listSaved = 1;
}

void KORCSGExpression::SetStatus(KORCSGStatusTypeEnum iStatus, const KORUnicodeString& iText)
{
  _status = iStatus;
  if (iText.GetLengthInChar() > 0)
    _textStatus = iText;
}

KORUnicodeString KORCSGExpression::GetId()
{
  KORListValKORUnicodeString* list = GetIdentificators();
  KORUnicodeString id = list && list->Size() > 0 ? (*list)[1] : KORUnicodeString("");
  delete list;
  return id;
}
