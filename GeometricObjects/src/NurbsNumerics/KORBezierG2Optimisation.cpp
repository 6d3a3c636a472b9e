#include "KORBezierEndConditions.h"

#include "KORKnotVector.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPoint.h"
#include "KORNurbsBasisMatrices.h"

#include <algorithm>
#include <vector>

namespace
{
// One coefficient of the optimisation: the pole it moves and the vector it moves it along.
struct Move
{
  long pole;
  const double* vector;
};

// The pole that the end vectors move: the curvature pole after as many start poles as the start
// condition keeps (3 after a G2 start, 2 after a G1 one, 1 after a free one).
long EndPole(long iStartOrder, long iEndOrder)
{
  if (iStartOrder == 2 && iEndOrder == 2)
    return 3;
  return iStartOrder == 0 ? 1 : 2;
}

double Dot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

// The moves asked for, or none when the counts do not fit the polygon or the energy.
std::vector<Move> Moves(const KORMathNxNFullSymMatrix* iEnergy, long iCount, long iStartOrder, long iEndOrder,
                        long iNbStartVectors, const double* iStartVectors, long iNbEndVectors,
                        const double* iEndVectors)
{
  std::vector<Move> moves;
  if (!iEnergy || iEnergy->GetDimension() < iCount)
    return moves;
  auto add = [&](long iPole, long iNbVectors, const double* iVectors) {
    if (iNbVectors < 1 || iNbVectors > 2 || !iVectors || iPole >= iCount)
      return false;
    for (long k = 0; k < iNbVectors; ++k)
      moves.push_back({iPole, iVectors + 3 * k});
    return true;
  };
  const bool fits = (iStartOrder != 2 || add(2, iNbStartVectors, iStartVectors)) &&
                    (iEndOrder != 2 || add(EndPole(iStartOrder, iEndOrder), iNbEndVectors, iEndVectors));
  return fits ? moves : std::vector<Move>();
}

// Stationary point of the energy over the coefficients of the moves: ioLambdas holds a right-hand side
// on entry and the coefficients on return, zero when the system is singular.
void Optimise(const KORMathNxNFullSymMatrix& iEnergy, long iCount, const double* iPoles,
              const std::vector<Move>& iMoves, double* ioLambdas)
{
  const long nbUnknowns = static_cast<long>(iMoves.size());
  KORMathNxNFullSymMatrix system(nbUnknowns);
  std::vector<double> rhs(iMoves.size());
  for (long k = 0; k < nbUnknowns; ++k)
  {
    const Move& moveK = iMoves[static_cast<size_t>(k)];
    for (long l = k; l < nbUnknowns; ++l)
    {
      const Move& moveL = iMoves[static_cast<size_t>(l)];
      system.SetCoef(k, l, iEnergy.GetCoef(moveK.pole, moveL.pole) * Dot(moveK.vector, moveL.vector));
    }
    double value = ioLambdas[k];
    for (long i = 0; i < iCount; ++i)
      value -= iEnergy.GetCoef(i, moveK.pole) * Dot(iPoles + 3 * i, moveK.vector);
    rhs[static_cast<size_t>(k)] = value;
  }
  std::vector<double> solution(iMoves.size(), 0.0);
  system.Solve(rhs.data(), solution.data());
  std::copy(solution.begin(), solution.end(), ioLambdas);
}

std::vector<double> Coordinates(const KORMathPoint* iPoints, long iCount)
{
  std::vector<double> coordinates(static_cast<size_t>(3 * iCount));
  for (long i = 0; i < iCount; ++i)
    iPoints[i].GetCoord(coordinates.data() + 3 * i);
  return coordinates;
}

std::vector<double> Coordinates(const KORMathVector* iVectors, long iCount)
{
  std::vector<double> coordinates(static_cast<size_t>(3 * iCount));
  for (long i = 0; i < iCount; ++i)
    iVectors[i].GetCoord(coordinates.data() + 3 * i);
  return coordinates;
}
} // namespace

void ComputeG2Optimisation(const KORMathNxNFullSymMatrix* iEnergy, long iCount, const KORMathPoint* iPoles,
                           long iStartOrder, long iEndOrder, long iNbStartVectors, const KORMathVector* iStartVectors,
                           long iNbEndVectors, const KORMathVector* iEndVectors, double* oLambdas)
{
  if ((iStartOrder != 2 && iEndOrder != 2) || !iPoles || !oLambdas || iCount < 1)
    return;
  const std::vector<double> start = iStartVectors && iStartOrder == 2
                                      ? Coordinates(iStartVectors, std::clamp(iNbStartVectors, 0L, 2L))
                                      : std::vector<double>();
  const std::vector<double> end =
    iEndVectors && iEndOrder == 2 ? Coordinates(iEndVectors, std::clamp(iNbEndVectors, 0L, 2L)) : std::vector<double>();
  const std::vector<Move> moves =
    Moves(iEnergy, iCount, iStartOrder, iEndOrder, iNbStartVectors, start.empty() ? nullptr : start.data(),
          iNbEndVectors, end.empty() ? nullptr : end.data());
  if (moves.empty())
    return;
  std::fill(oLambdas, oLambdas + moves.size(), 0.0);
  Optimise(*iEnergy, iCount, Coordinates(iPoles, iCount).data(), moves, oLambdas);
}

void ComputeG2Optimisation(const KORMathPoint* iPoles, long iStartOrder, long iEndOrder, long iNbStartVectors,
                           const KORMathVector* iStartVectors, long iNbEndVectors, const KORMathVector* iEndVectors,
                           double* oLambdas)
{
  if ((iStartOrder != 2 && iEndOrder != 2) || iStartOrder < 0 || iEndOrder < 0)
    return;
  // Bending energy of the Bezier basis on [0, 1]: slope, curvature and a little of its variation.
  const KORKnotVector bezier(iStartOrder + iEndOrder + 1);
  const long count = bezier.GetNumberOfControlPoints();
  KORMathNxNFullSymMatrix g1(count);
  KORMathNxNFullSymMatrix g2(count);
  KORMathNxNFullSymMatrix g3(count);
  L2NormForCrv(&bezier, nullptr, &g1, &g2, &g3);
  KORMathNxNFullSymMatrix energy(count);
  for (long i = 0; i < count; ++i)
    for (long j = i; j < count; ++j)
      energy.SetCoef(i, j, g1.GetCoef(i, j) + g2.GetCoef(i, j) + 0.1 * g3.GetCoef(i, j));
  ComputeG2Optimisation(&energy, count, iPoles, iStartOrder, iEndOrder, iNbStartVectors, iStartVectors, iNbEndVectors,
                        iEndVectors, oLambdas);
}

void FastComputeG2Optimisation(const KORMathNxNFullSymMatrix* iEnergy, long iCount, const double* iPoles,
                               long iStartOrder, long iEndOrder, long iNbStartVectors, const double* iStartVectors,
                               long iNbEndVectors, const double* iEndVectors, double* ioLambdas)
{
  if ((iStartOrder != 2 && iEndOrder != 2) || !iPoles || !ioLambdas || iCount < 1)
    return;
  const std::vector<Move> moves =
    Moves(iEnergy, iCount, iStartOrder, iEndOrder, iNbStartVectors, iStartVectors, iNbEndVectors, iEndVectors);
  if (!moves.empty())
    Optimise(*iEnergy, iCount, iPoles, moves, ioLambdas);
}
