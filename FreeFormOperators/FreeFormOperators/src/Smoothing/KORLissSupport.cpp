#include "KORLissSupport.h"

#include "KORCreateDistance.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGetEnv.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORTOVOutput.h"

#include <iomanip>
#include <iostream>

namespace
{
const bool kLissInputDump = KORGetEnv("ViseEntree") != nullptr;
const bool kLissOutputDump = KORGetEnv("ViseSortie") != nullptr;

// Keeps the standard output's number format from the dump's fixed notation.
class LissCoutFormat
{
public:
  LissCoutFormat() : _flags(std::cout.flags()), _precision(std::cout.precision()) { std::cout << std::fixed; }
  ~LissCoutFormat()
  {
    std::cout.flags(_flags);
    std::cout.precision(_precision);
  }
  LissCoutFormat(const LissCoutFormat&) = delete;
  LissCoutFormat& operator=(const LissCoutFormat&) = delete;

private:
  std::ios_base::fmtflags _flags;
  std::streamsize _precision;
};

// Writes nothing.
KORTOVOutput& LissSilentOutput()
{
  static KORTOVOutput silent(nullptr);
  return silent;
}
} // namespace

bool LissInputDumpOn()
{
  return kLissInputDump;
}

bool LissOutputDumpOn()
{
  return kLissOutputDump;
}

KORTOVOutput& LissTrace()
{
  return kLissInputDump ? KORTOVOutput::_std_out : LissSilentOutput();
}

void LissDumpParameters(const double* iParams, long iCount)
{
  if (!kLissInputDump)
    return;
  const LissCoutFormat format;
  for (long i = 0; i < iCount; ++i)
    std::cout << "  w[" << i << "] = " << std::setprecision(12) << std::setw(18) << iParams[i] << " ;" << '\n';
  std::cout.flush();
}

void LissDumpForm(const char* iTitle, const double* iCoords, long iCount, bool iTangents, const double* iUnitTangents)
{
  const LissCoutFormat format;
  std::cout << iTitle << '\n';
  for (long i = 0; i < iCount; ++i)
  {
    for (int j = 0; j < 3; ++j)
      std::cout << "\tcoord[" << j << "] =" << std::setprecision(16) << std::setw(22) << iCoords[3 * i + j] << ";  "
                << '\n';
    std::cout << "\t_Points->AddPoint(coord);" << '\n' << '\n';
  }
  if (iTangents)
  {
    std::cout << "//\tDerivees aux extremites" << '\n';
    for (int j = 0; j < 3; ++j)
      std::cout << "  FirstDeriv[" << j << "] = " << iUnitTangents[j] << ";" << '\n'
                << "  SeconDeriv[" << j << "] = " << iUnitTangents[3 + j] << ";" << '\n';
  }
  std::cout.flush();
}

void LissDumpMultiForm(const KORMathNurbsMultiForm& iForm, const void* iOperator)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  const KORKnotVector* knots = iForm.GetKnotVector();
  out << "-------------------------------------------------------" << '\n'
      << "DUMP KORMathNurbsMultiForm:  " << iOperator << '\n'
      << (iForm.IsRational() ? "===>Rationnelle                 " : "===>Non Rationnelle             ") << '\n'
      << "===>Dimension                  :  " << iForm.GetDimension() << '\n'
      << "===>Degre                      :  " << static_cast<long>(knots->GetDegree()) << '\n'
      << "===>NumberOfForms              :  " << iForm.GetNumberOfForms() << '\n'
      << "===>Nombre de poles par formes :  " << iForm.GetNumberOfCPsByForm() << '\n'
      << "===> Vecteur nodal :  " << '\n'
      << "****>NbOfKnots : " << static_cast<long>(knots->GetNumberOfKnots()) << '\n';
  const double* values = nullptr;
  knots->GetKnots(values);
  for (long k = 1; k <= knots->GetNumberOfKnots(); ++k)
    out << "----->Knot : " << k << "=" << values[k - 1] << '\n'
        << "      Mult : " << knots->GetKnotMultiplicity(k) << '\n';
}

std::unique_ptr<KORFrFNurbsMultiForm> LissSpaceForm(const KORFrFNurbsMultiForm& iForm)
{
  if (iForm.GetDimension() == 3)
    return std::make_unique<KORFrFNurbsMultiForm>(iForm);
  auto space = std::make_unique<KORFrFNurbsMultiForm>();
  space->Set(iForm.GetControlPoints(), iForm.IsRational(), iForm.GetKnotVector(), 3, iForm.GetNumberOfForms(),
               iForm.GetWeights());
  return space;
}

void LissNearest(KORGeoFactory* iFactory, KORFrFNurbsMultiForm& iSpaceForm, const double* iPoint, double* oDistance,
                 double* oParameter)
{
  const std::unique_ptr<KORDistanceMinPtCrv, void (*)(KORDistanceMinPtCrv*)> distance(
    CreateDistanceMin(iFactory, KORMathPoint(iPoint), &iSpaceForm, BASIC), [](KORDistanceMinPtCrv* iOperator) {
      Remove(iOperator);
    });
  if (oDistance)
    *oDistance = distance->GetDistance();
  if (oParameter)
    *oParameter = distance->GetPointOnMultiForm();
}
