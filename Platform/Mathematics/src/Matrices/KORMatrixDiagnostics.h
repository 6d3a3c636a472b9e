#ifndef KORMatrixDiagnostics_h
#define KORMatrixDiagnostics_h

// The diagnostics that the matrix solvers and factorisations answer.
namespace KORMatrixDiagnostic
{
inline constexpr long Success = 0;
// No convergence, or coefficients that are not finite.
inline constexpr long NoConvergence = 1;
inline constexpr long Singular = 5;
// The symmetric band matrix (its free part) is not positive definite: reported like a singular matrix.
inline constexpr long NotPositiveDefinite = 5;
} // namespace KORMatrixDiagnostic

#endif
