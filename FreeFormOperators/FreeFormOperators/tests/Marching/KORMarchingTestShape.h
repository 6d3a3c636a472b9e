#ifndef KORMarchingTestShape_h
#define KORMarchingTestShape_h

#include "KORFrFGeneratingShape.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

// A generating shape given in closed form: at w the Cartesian poles and weights of its sections, each
// section one Bezier form of the given pole count. It counts its evaluations, and may answer NaN
// outside its working domain (to show where derivatives are taken).
class KORMarchingTestShape : public KORFrFGeneratingShape
{
public:
  using Poles = std::function<void(double iW, KORMathPoint* oPoles, double* oWeights)>;

  KORMarchingTestShape(Poles iPoles, std::vector<long> iPolesBySurface, bool iRational,
                       std::vector<KORMathInterval> iDomains, double iLength = 1.0)
    : _poles(std::move(iPoles)), _bySurface(std::move(iPolesBySurface)), _rational(iRational),
      _domains(std::move(iDomains)), _length(iLength)
  {
    for (long count : _bySurface)
      _count += count;
  }

  long evaluations = 0;
  // When set, every evaluation's working domain and w.
  std::vector<std::pair<long, double>>* asked = nullptr;
  bool nanOutside = false;
  // Claims analytic derivatives (that write nothing), as a rational shape may.
  bool claimsDerivatives = false;

  long GetNumberOfDomains() const override { return static_cast<long>(_domains.size()); }
  KORMathInterval* GetOneDomain(long iIndex) const override
  {
    return iIndex >= 0 && iIndex < GetNumberOfDomains() ? &_domains[static_cast<size_t>(iIndex)] : nullptr;
  }
  void SetDomains(KORMathInterval* iDomains, long iCount) override { _domains.assign(iDomains, iDomains + iCount); }
  void SetWorkingDomain(long iIndex) override { _working = iIndex; }
  long GetWorkingDomain() const override { return _working; }
  double GetTotalLength() const override { return _length; }
  long GetNumberOfSurfaces() const override { return static_cast<long>(_bySurface.size()); }
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND**) override { return nullptr; }
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const override
  {
    const long forms = iParameters->GetNumberOfPoints();
    std::vector<KORFrFNurbsMultiForm*> made;
    long first = 0;
    for (long count : _bySurface)
    {
      KORMathSetOfPoints points(count * forms);
      std::vector<double> weights(static_cast<size_t>(count * forms));
      for (long f = 0; f < forms; ++f)
      {
        std::vector<KORMathPoint> poles(static_cast<size_t>(_count));
        std::vector<double> w(static_cast<size_t>(_count), 1.0);
        _poles(iParameters->GetPoint(f)[0], poles.data(), w.data());
        for (long c = 0; c < count; ++c)
        {
          points.SetPoint(poles[static_cast<size_t>(first + c)], c * forms + f);
          weights[static_cast<size_t>(c * forms + f)] = w[static_cast<size_t>(first + c)];
        }
      }
      const KORKnotVector bezier(count - 1, 0, 1, 0.0, 1.0);
      made.push_back(new KORFrFNurbsMultiForm(&points, _rational ? 1 : 0, &bezier, 3, forms,
                                              _rational ? weights.data() : nullptr));
      first += count;
    }
    return new KORFrFMultiFormResult(made.data(), static_cast<long>(made.size()));
  }
  long GetNumberOfPoints() const override { return _count; }
  void Eval(double iW, double* oValues) const override { Values(iW, oValues, false); }
  void Eval(double, KORMathSetOfPoints*) const override {}
  void EvalFirstDeriv(double, double*) const override {}
  void EvalFirstDeriv(double, KORMathSetOfVectors*) const override {}
  void EvalSecondDeriv(double, double*) const override {}
  void EvalSecondDeriv(double, KORMathSetOfVectors*) const override {}
  unsigned char IsEvalFirstDerivAvailable() const override { return claimsDerivatives ? 1 : 0; }
  unsigned char IsEvalSecondDerivAvailable() const override { return claimsDerivatives ? 1 : 0; }
  unsigned char GetFirstDeriv(double, double*) const override { return 0; }
  unsigned char IsRational() const override { return _rational ? 1 : 0; }
  void EvalRational(double iW, double* oValues) const override { Values(iW, oValues, true); }

private:
  void Values(double iW, double* oValues, bool iHomogeneous) const
  {
    ++const_cast<KORMarchingTestShape*>(this)->evaluations;
    if (asked)
      asked->emplace_back(_working, iW);
    std::vector<KORMathPoint> poles(static_cast<size_t>(_count));
    std::vector<double> weights(static_cast<size_t>(_count), 1.0);
    _poles(iW, poles.data(), weights.data());
    const KORMathInterval& domain = _domains[static_cast<size_t>(_working)];
    const bool outside = nanOutside && (iW < domain.GetLow() - 1e-15 || iW > domain.GetHigh() + 1e-15);
    const long s = iHomogeneous ? 4 : 3;
    for (long c = 0; c < _count; ++c)
    {
      const double w = iHomogeneous ? weights[static_cast<size_t>(c)] : 1.0;
      const KORMathPoint& p = poles[static_cast<size_t>(c)];
      double* out = oValues + s * c;
      out[0] = p.GetX() * w;
      out[1] = p.GetY() * w;
      out[2] = p.GetZ() * w;
      if (iHomogeneous)
        out[3] = w;
      if (outside)
        for (long k = 0; k < s; ++k)
          out[k] = std::numeric_limits<double>::quiet_NaN();
    }
  }

  Poles _poles;
  std::vector<long> _bySurface;
  bool _rational;
  mutable std::vector<KORMathInterval> _domains;
  double _length;
  long _count = 0;
  long _working = 0;
};

#endif
