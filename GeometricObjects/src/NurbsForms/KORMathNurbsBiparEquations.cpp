#include "KORMathNurbsBipar.h"

#include "KORKnotVector.h"
#include "KORMathFractionXYDel.h"
#include "KORMathByPartsXYDel.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

void KORMathNurbsBipar::GetEquations(KORMathPolynomXY** oX, KORMathPolynomXY** oY, KORMathPolynomXY** oZ,
                                     KORMathPolynomXY** oW) const
{
  if (!_knotVectorU || !_knotVectorV)
    return;
  const long degreeU = _knotVectorU->GetDegree();
  const long degreeV = _knotVectorV->GetDegree();
  const long arcsU = _knotVectorU->GetNumberOfArcs();
  const long arcsV = _knotVectorV->GetNumberOfArcs();
  const bool weighted = _isRational && oW;
  const std::size_t size = static_cast<std::size_t>((degreeU + 1) * (degreeV + 1));
  KORMathPolynomXY** outputs[4] = {oX, oY, oZ, weighted ? oW : nullptr};
  for (long a = 1; a <= arcsU; ++a)
  {
    const KORMathPolynomX* const* basisU = _knotVectorU->GetPolynomialBasisForOneArc(a);
    long firstU = 0;
    _knotVectorU->FirstVertexForOneArc(a, firstU);
    for (long b = 1; b <= arcsV; ++b)
    {
      const KORMathPolynomX* const* basisV = _knotVectorV->GetPolynomialBasisForOneArc(b);
      long firstV = 0;
      _knotVectorV->FirstVertexForOneArc(b, firstV);
      // Tensor product of the two arcs' bases with the poles (x, y, z, weight) they weigh.
      std::vector<double> coefficients[4];
      for (std::vector<double>& c : coefficients)
        c.assign(size, 0.0);
      for (long k = 0; k <= degreeU; ++k)
      {
        const long i = _knotVectorU->VirtualToRealVertex(firstU - 1 + k);
        for (long l = 0; l <= degreeV; ++l)
        {
          const long j = _knotVectorV->VirtualToRealVertex(firstV - 1 + l);
          const std::size_t pole = static_cast<std::size_t>(i * _nbPolesV + j);
          const double weight = weighted ? _weights[pole] : 1.0;
          const double values[4] = {weight * _poles[pole].GetX(), weight * _poles[pole].GetY(),
                                    weight * _poles[pole].GetZ(), weight};
          const double* inU = basisU[k]->GetCoefficients();
          const double* inV = basisV[l]->GetCoefficients();
          const long powersU = std::min<long>(basisU[k]->GetDegree(), degreeU);
          const long powersV = std::min<long>(basisV[l]->GetDegree(), degreeV);
          for (long p = 0; p <= powersU; ++p)
            for (long q = 0; q <= powersV; ++q)
            {
              const double product = inU[p] * inV[q];
              for (int c = 0; c < 4; ++c)
                coefficients[c][static_cast<std::size_t>(p * (degreeV + 1) + q)] += product * values[c];
            }
        }
      }
      const std::size_t patch = static_cast<std::size_t>((a - 1) * arcsV + (b - 1));
      for (int c = 0; c < 4; ++c)
        if (outputs[c])
          outputs[c][patch] = new KORMathPolynomXY(degreeU, degreeV, coefficients[c].data());
    }
  }
}

void KORMathNurbsBipar::GetGlobalEquation(KORMathFunctionXY*& oX, KORMathFunctionXY*& oY,
                                          KORMathFunctionXY*& oZ) const
{
  oX = oY = oZ = nullptr;
  if (!_knotVectorU || !_knotVectorV)
    return;
  const long arcsU = _knotVectorU->GetNumberOfArcs();
  const long arcsV = _knotVectorV->GetNumberOfArcs();
  const std::size_t patches = static_cast<std::size_t>(arcsU * arcsV);
  std::vector<KORMathPolynomXY*> coordinates[3];
  for (std::vector<KORMathPolynomXY*>& list : coordinates)
    list.assign(patches, nullptr);
  std::vector<KORMathPolynomXY*> weights(patches, nullptr);
  GetEquations(coordinates[0].data(), coordinates[1].data(), coordinates[2].data(), weights.data());
  // The weight polynomials only lend copies to the fractions.
  const std::vector<std::unique_ptr<KORMathPolynomXY>> ownedWeights(weights.begin(), weights.end());
  const double* knotsU = nullptr;
  const double* knotsV = nullptr;
  _knotVectorU->GetKnots(knotsU);
  _knotVectorV->GetKnots(knotsV);
  KORMathFunctionXY** outputs[3] = {&oX, &oY, &oZ};
  for (int c = 0; c < 3; ++c)
  {
    std::vector<const KORMathFunctionXY*> pieces(patches);
    for (std::size_t k = 0; k < patches; ++k)
      pieces[k] = _isRational ? static_cast<const KORMathFunctionXY*>(new KORMathFractionXYDel(
                                    coordinates[c][k], new KORMathPolynomXY(*ownedWeights[k])))
                              : coordinates[c][k];
    *outputs[c] = new KORMathPiecewiseXYDel(arcsU, knotsU, arcsV, knotsV, pieces.data());
  }
}
