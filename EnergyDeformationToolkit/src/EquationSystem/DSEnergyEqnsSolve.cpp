#include "DS_energy_eqns.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSDenseMatrixRoutines.h"
#include "DSErrorBlock.h"
#include "DSPackedIndex.h"
#include "DSTolerances.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
constexpr int kMaskWork = 0x3F;
constexpr int kMaskStiffness = 0x01;
constexpr int kMaskRows = 0x04;
constexpr int kMaskRowRhs = 0x08;
constexpr int kMaskLambdaNew = 0x15;
constexpr int kMaskClearLambdaMatrix = 0x40;
constexpr int kMaskResetStates = 0x80;
// A free pivot of the reduced stiffness at most this fraction of its largest diagonal magnitude is singular.
constexpr double kSingularPivotRatio = 1e-12;

bool AllFinite(const double* iValues, std::size_t iCount)
{
  for (std::size_t i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}

inline std::size_t Size(int iValue)
{
  return iValue > 0 ? static_cast<std::size_t>(iValue) : 0;
}
} // namespace

// With no lambda rows the rank is 0 and nothing is done; else work only for a mask with work.
bool DS_energy_eqns::has_lambda_work(int mask)
{
  if (lambda_count <= 0)
  {
    lfixed_count = 0;
    return false;
  }
  return (mask & kMaskWork) != 0;
}

int DS_energy_eqns::solve(int mask)
{
  const int result = reduce(mask);
  if (result < 0)
    return -1;
  finish(mask);
  return _lastReduceFailed ? -1 : result;
}

bool DS_energy_eqns::InputIsFinite(int mask) const
{
  const std::size_t n = Size(dof_count), d = Size(image_dim), m = Size(cstrn_count), c = Size(lambda_count);
  if (!AllFinite(load, n * d) || !AllFinite(x, n * d))
    return false;
  if ((mask & kMaskStiffness) && (_stiffnessLost || !stiffness || !AllFinite(stiffness, n * Size(_stiffnessBand + 1))))
    return false;
  if ((mask & kMaskRows) && !AllFinite(cstrn_data, m * (n + d)))
    return false;
  if (mask & kMaskRowRhs)
    for (std::size_t i = 0; i < m; ++i)
      if (!AllFinite(cstrn_data + i * (n + d) + n, d))
        return false;
  if (c == 0)
    return true;
  if ((mask & 0x10) && (!AllFinite(lambda_rows, d * c * n) || !AllFinite(lambda_matrix, c * (c + 1) / 2)))
    return false;
  return AllFinite(lambda_rhs, c);
}

int DS_energy_eqns::reduce(int mask)
{
  if ((mask & kMaskWork) == 0)
    return 0;
  _lastReduceFailed = true;
  if (mask & kMaskResetStates)
    reset_dof_states(0);
  if (dof_count <= 0 || image_dim <= 0)
    return -1;
  // A reduction or a factor is reused only when one exists.
  if (!(mask & kMaskRows) && !_reductionValid)
    return -1;
  if (!(mask & (kMaskRows | kMaskStiffness)) && !_factorValid)
    return -1;
  if (!InputIsFinite(mask))
  {
    _reductionValid = _factorValid = false;
    return -1;
  }
  if (!EnsureWorkspace())
    return -1;
  int result = 0;
  bool rebuildStiffness = false;
  bool rebuildCstrnLoad = false;
  if (mask & kMaskRows)
  {
    compute_fixed_row_correction();
    add_fixed_row_correction();
    result = reduce_cstrn_rows();
    if (!EnsureWorkspace())
    {
      _reductionValid = _factorValid = false;
      return -1;
    }
    build_T();
    _reductionValid = true;
    rebuildStiffness = rebuildCstrnLoad = true;
  }
  else if (mask & kMaskRowRhs)
  {
    add_fixed_row_correction();
    result = replay_cstrn_rhs();
    rebuildStiffness = (mask & kMaskStiffness) != 0;
    rebuildCstrnLoad = true;
  }
  else
    rebuildStiffness = rebuildCstrnLoad = (mask & kMaskStiffness) != 0;
  if (rebuildStiffness)
  {
    // The correction reads the order: recomputed after every reduction too, as the fixed set may change.
    compute_fixed_load_correction();
    _factorValid = build_reduced_stiffness() && factor_reduced_stiffness();
    if (!_factorValid)
      return -1;
  }
  if (rebuildCstrnLoad)
    build_cstrn_load();
  build_reduced_rhs();
  forward_substitute();
  update_lambda_system(mask);
  _lastReduceFailed = false;
  return result;
}

void DS_energy_eqns::finish(int mask)
{
  if ((mask & kMaskWork) == 0 || _lastReduceFailed)
    return;
  solve_lambda_system(mask);
  back_substitute();
  // Never a non-finite value into the solution: x stays and the solve answers -1.
  const int nf = free_count + joint_count;
  if (!AllFinite(reduced_rhs, Size(image_dim) * Size(nf)) || (lambda_count > 0 && !AllFinite(lambda, Size(lambda_count))))
  {
    _lastReduceFailed = true;
    return;
  }
  expand_solution();
}

void DS_energy_eqns::compute_fixed_load_correction()
{
  const int n = dof_count;
  DS_zero_doubles(fixed_load_correction, n * image_dim);
  const int zf = zone_fixed_count;
  if (zf <= 0 || zf > n)
    return;
  for (int pa = 0; pa < n - zf; ++pa)
  {
    const int a = dof_state[pa];
    for (int pz = n - zf; pz < n; ++pz)
    {
      const int z = dof_state[pz];
      const double kaz = Stiffness(a, z);
      if (kaz == 0.0)
        continue;
      for (int k = 0; k < image_dim; ++k)
        fixed_load_correction[a + k * n] -= kaz * x[z + k * n];
    }
  }
}

void DS_energy_eqns::compute_fixed_row_correction()
{
  const int n = dof_count, d = image_dim;
  DS_zero_doubles(fixed_row_correction, cstrn_count * d);
  if (zone_fixed_count <= 0)
    return;
  for (int i = 0; i < cstrn_count; ++i)
  {
    const double* row = cstrn_data + Size(i) * Size(n + d);
    for (int j = 0; j < n; ++j)
    {
      if (dof_state[j] >= -n || row[j] == 0.0)
        continue;
      for (int k = 0; k < d; ++k)
        fixed_row_correction[i * d + k] -= row[j] * x[j + k * n];
    }
  }
}

void DS_energy_eqns::add_fixed_row_correction()
{
  if (zone_fixed_count <= 0)
    return;
  const int n = dof_count, d = image_dim;
  for (int i = 0; i < cstrn_count; ++i)
  {
    double* rhs = cstrn_data + Size(i) * Size(n + d) + Size(n);
    for (int k = 0; k < d; ++k)
      rhs[k] += fixed_row_correction[i * d + k];
  }
}

void DS_energy_eqns::compute_fixed_lambda_correction()
{
  const int n = dof_count, c = lambda_count;
  DS_zero_doubles(fixed_lambda_correction, c);
  const int zf = zone_fixed_count;
  if (zf <= 0 || zf > n)
    return;
  for (int i = 0; i < c; ++i)
    for (int pz = n - zf; pz < n; ++pz)
    {
      const int z = dof_state[pz];
      for (int a = 0; a < image_dim; ++a)
        fixed_lambda_correction[i] -= lambda_rows[(Size(a) * Size(c) + Size(i)) * Size(n) + Size(z)] * x[z + a * n];
    }
}

int DS_energy_eqns::reduce_cstrn_rows()
{
  const int n = dof_count, d = image_dim, m = cstrn_count;
  const double pivotTol = DS_tolerance * 1e-6;
  // A row whose free part has shrunk below this share of its size is a combination of the earlier rows:
  // pivoting on the remainder would blow its right-hand side up by the inverse of that share.
  const double dependentShare = DS_tolerance * 1e-3;
  const double conflictTol = DS_tolerance * 1e-3;
  for (int i = 0; i < m; ++i)
  {
    cstrn_row[i] = cstrn_data + Size(i) * Size(n + d);
    pivot_col[i] = 0;
  }
  auto isFreeOrJoint = [&](int j) { return dof_state[j] >= -n && dof_state[j] < n; };
  // Removes iColumn from iTarget with the normalised row iSource over the free and joint points; the
  // target's entry in iColumn stays as the multiplier of the step.
  auto eliminate = [&](double* iTarget, const double* iSource, int iColumn) {
    const double s = -iTarget[iColumn];
    if (s == 0.0)
      return;
    for (int t = 0; t < n; ++t)
      if (iSource[t] != 0.0 && isFreeOrJoint(t))
        iTarget[t] += s * iSource[t];
    for (int c = 0; c < d; ++c)
      iTarget[n + c] += s * iSource[n + c];
  };
  int nextPivot = n, active = m, zeroRows = 0, conflicts = 0, moved = 0;
  int g = 0;
  while (g < active)
  {
    double* row = cstrn_row[g];
    double best = 0.0;
    double size = 0.0; // what the row weighed before elimination: its multipliers and what is left of it
    int q = -1;
    bool touchesOther = false;
    for (int j = 0; j < n; ++j)
    {
      const int state = dof_state[j];
      if (state >= -n)
        size = std::max(size, std::fabs(row[j]));
      if (state >= 0 && state < n)
      {
        if (std::fabs(row[j]) > best)
          best = std::fabs(row[j]), q = j;
      }
      else if (state < 0 && row[j] != 0.0)
        touchesOther = true;
    }
    if (q < 0 || best < pivotTol || best < dependentShare * size)
    {
      // Out of the active rows: the last active row takes position g; moved rows stay packed just after the
      // active ones, in the order they left; zero rows fill the end, the first found last.
      --active;
      cstrn_row[g] = cstrn_row[active];
      std::memmove(cstrn_row + active, cstrn_row + active + 1, Size(moved) * sizeof(double*));
      if (touchesOther)
        cstrn_row[active + moved++] = row;
      else
      {
        bool conflict = false;
        for (int k = 0; k < d; ++k)
          conflict = conflict || std::fabs(row[n + k]) >= conflictTol;
        conflicts += conflict ? 1 : 0;
        ++zeroRows;
        cstrn_row[m - zeroRows] = row;
        pivot_col[m - zeroRows] = ~g;
      }
      continue;
    }
    // Rook search: a strictly larger magnitude down the column, then the largest across that row.
    int pivotRow = g;
    for (;;)
    {
      int larger = -1;
      for (int k = g + 1; k < active; ++k)
        if (std::fabs(cstrn_row[k][q]) > best)
          best = std::fabs(cstrn_row[k][q]), larger = k;
      if (larger < 0)
        break;
      pivotRow = larger;
      const double* candidate = cstrn_row[pivotRow];
      int column = q;
      double rowBest = 0.0;
      for (int j = 0; j < n; ++j)
        if (dof_state[j] >= 0 && dof_state[j] < n && std::fabs(candidate[j]) > rowBest)
          rowBest = std::fabs(candidate[j]), column = j;
      if (column == q)
        break;
      q = column;
      best = rowBest;
    }
    dof_state[q] = nextPivot++;
    pivot_col[g] = q;
    std::swap(cstrn_row[g], cstrn_row[pivotRow]);
    double* pivot = cstrn_row[g];
    const double v = pivot[q];
    for (int j = 0; j < n; ++j)
      if (isFreeOrJoint(j))
        pivot[j] /= v;
    for (int k = 0; k < d; ++k)
      pivot[n + k] /= v;
    for (int k = g + 1; k < active; ++k)
      eliminate(cstrn_row[k], pivot, q);
    ++g;
  }
  // Back elimination: each pivot row loses the later pivot points, leaving their multipliers in place.
  for (int j = active - 1; j >= 1; --j)
  {
    const double* source = cstrn_row[j];
    const int pj = pivot_col[j];
    for (int k = j - 1; k >= 0; --k)
      eliminate(cstrn_row[k], source, pj);
  }
  set_rank(active);
  // The control-point order: free, joint, dependent (row order), zone-fixed; built in row_end, free here.
  int at = 0;
  for (int j = 0; j < n; ++j)
    if (dof_state[j] >= 0 && dof_state[j] < n)
      row_end[at++] = j;
  for (int j = 0; j < n; ++j)
    if (dof_state[j] >= -n && dof_state[j] < 0)
      row_end[at++] = j;
  for (int j = 0; j < active; ++j)
    row_end[at++] = pivot_col[j];
  for (int j = 0; j < n; ++j)
    if (dof_state[j] < -n)
      row_end[at++] = j;
  std::memcpy(dof_state, row_end, Size(n) * sizeof(int));
  for (int i = 0; i < moved; ++i)
    pivot_col[active + i] = n + i;
  moved_row_count = moved;
  return conflicts;
}

int DS_energy_eqns::replay_cstrn_rhs()
{
  const int n = dof_count, d = image_dim, m = cstrn_count, r = fixed_count;
  int end = m;
  for (int j = 0; j < r; ++j)
  {
    while (end > j + 1 && pivot_col[end - 1] == ~j)
      --end;
    double* rhs = cstrn_row[j] + n;
    const double v = cstrn_row[j][pivot_col[j]];
    for (int k = 0; k < d; ++k)
      rhs[k] /= v;
    for (int k = j + 1; k < end; ++k)
    {
      const double s = cstrn_row[k][pivot_col[j]];
      if (s == 0.0)
        continue;
      for (int c = 0; c < d; ++c)
        cstrn_row[k][n + c] -= s * rhs[c];
    }
  }
  int count = 0;
  for (int k = std::max(r + joint_count, 0); k < m; ++k)
    for (int c = 0; c < d; ++c)
      count += std::fabs(cstrn_row[k][n + c]) >= DS_tolerance ? 1 : 0;
  for (int j = r - 1; j >= 1; --j)
  {
    const double* rhs = cstrn_row[j] + n;
    for (int k = j - 1; k >= 0; --k)
    {
      const double s = cstrn_row[k][pivot_col[j]];
      if (s == 0.0)
        continue;
      for (int c = 0; c < d; ++c)
        cstrn_row[k][n + c] -= s * rhs[c];
    }
  }
  return count;
}

void DS_energy_eqns::build_T()
{
  const int nf = free_count + joint_count;
  for (int j = 0; j < fixed_count; ++j)
    for (int t = 0; t < nf; ++t)
      T[Size(j) * Size(nf) + Size(t)] = -cstrn_row[j][dof_state[t]];
}

// The last column each reduced row can reach, into row_end: its own stiffness band, the stiffness rows of
// the dependent points where T is not zero, and the columns where T is not zero in a row where W is not.
void DS_energy_eqns::ReducedEnvelope()
{
  const int nf = free_count + joint_count, r = fixed_count, n = dof_count, band = _stiffnessBand;
  const int* order = dof_state;
  for (int p = 0; p < n; ++p)
    dof_position[order[p]] = p;
  // Last position of the free and joint block reached by the stiffness row of point a (-1: none).
  const std::size_t width = Size(band + 1);
  auto lastReached = [&](int a) {
    int last = -1;
    // Column a of the rows above it, then row a.
    for (int b = std::max(a - band, 0); b < a; ++b)
    {
      const int p = dof_position[b];
      if (p < nf && p > last && stiffness[Size(b) * width + Size(a - b)] != 0.0)
        last = p;
    }
    const double* row = stiffness + Size(a) * width - Size(a);
    for (int b = a; b <= std::min(a + band, n - 1); ++b)
    {
      const int p = dof_position[b];
      if (p < nf && p > last && row[b] != 0.0)
        last = p;
    }
    return last;
  };
  for (int t = 0; t < nf; ++t)
    row_end[t] = std::max(lastReached(order[t]), t);
  for (int i = 0; i < r; ++i)
  {
    const double* ti = T + Size(i) * Size(nf);
    const double* wi = W + Size(i) * Size(nf);
    const int lastK = lastReached(order[nf + i]);
    int lastT = -1;
    for (int t = 0; t < nf; ++t)
      if (ti[t] != 0.0)
        lastT = t;
    for (int t = 0; t < nf; ++t)
    {
      if (ti[t] != 0.0)
        row_end[t] = std::max(row_end[t], lastK);
      if (wi[t] != 0.0)
        row_end[t] = std::max(row_end[t], lastT);
    }
  }
}

// W = K(p, f) + K(p, p) T and Kr = Z'KZ; the terms of T are added where T is not zero. Kr is stored in its
// envelope only: every entry outside it is zero.
bool DS_energy_eqns::build_reduced_stiffness()
{
  const int nf = free_count + joint_count, r = fixed_count;
  const int* order = dof_state;
  const int* dependent = dof_state + nf;
  for (int j = 0; j < r; ++j)
  {
    double* wj = W + Size(j) * Size(nf);
    for (int t = 0; t < nf; ++t)
      wj[t] = Stiffness(order[t], dependent[j]);
    for (int i = 0; i < r; ++i)
    {
      const double kij = Stiffness(dependent[i], dependent[j]);
      if (kij == 0.0)
        continue;
      const double* ti = T + Size(i) * Size(nf);
      for (int t = 0; t < nf; ++t)
        wj[t] += kij * ti[t];
    }
  }
  ReducedEnvelope();
  if (!LayOutReducedStiffness())
    return false;
  for (int t = 0; t < nf; ++t)
  {
    double* row = ReducedRow(t);
    const int last = ReducedRowLast(t);
    for (int u = t; u <= last; ++u)
      row[u] = Stiffness(order[t], order[u]);
  }
  for (int i = 0; i < r; ++i)
  {
    const double* ti = T + Size(i) * Size(nf);
    const double* wi = W + Size(i) * Size(nf);
    for (int t = 0; t < nf; ++t)
    {
      if (ti[t] == 0.0)
        continue;
      double* row = ReducedRow(t);
      const int last = ReducedRowLast(t);
      for (int u = t; u <= last; ++u)
        row[u] += Stiffness(dependent[i], order[u]) * ti[t];
    }
    for (int u = 0; u < nf; ++u)
    {
      if (ti[u] == 0.0)
        continue;
      for (int t = 0; t <= u; ++t)
        if (u <= ReducedRowLast(t))
          ReducedRow(t)[u] += wi[t] * ti[u];
    }
  }
  return true;
}

void DS_energy_eqns::build_cstrn_load()
{
  const int nf = free_count + joint_count, n = dof_count;
  for (int k = 0; k < image_dim; ++k)
  {
    double* cl = cstrn_load + Size(k) * Size(nf);
    std::fill(cl, cl + nf, 0.0);
    for (int j = 0; j < fixed_count; ++j)
    {
      const double e = cstrn_row[j][n + k];
      if (e == 0.0)
        continue;
      const double* wj = W + Size(j) * Size(nf);
      for (int t = 0; t < nf; ++t)
        cl[t] -= e * wj[t];
    }
  }
}

// b = Z'(f + fixed load correction) - W'e; the correction is added here, f itself stays as assembled.
void DS_energy_eqns::build_reduced_rhs()
{
  const int nf = free_count + joint_count, n = dof_count;
  const bool corrected = zone_fixed_count > 0;
  auto workingLoad = [&](int i, int k) {
    const double f = load[i + k * n];
    return corrected ? f + fixed_load_correction[i + k * n] : f;
  };
  for (int k = 0; k < image_dim; ++k)
  {
    double* b = reduced_rhs + Size(k) * Size(nf);
    const double* cl = cstrn_load + Size(k) * Size(nf);
    for (int t = 0; t < nf; ++t)
      b[t] = cl[t] + workingLoad(dof_state[t], k);
    for (int j = 0; j < fixed_count; ++j)
    {
      const double fp = workingLoad(dof_state[nf + j], k);
      if (fp == 0.0)
        continue;
      const double* tj = T + Size(j) * Size(nf);
      for (int t = 0; t < nf; ++t)
        b[t] += fp * tj[t];
    }
  }
}

// LDL' of the free block in place (D on the diagonal, the multipliers of L' above it). The joint block is
// updated, not eliminated: it keeps the stiffness condensed onto the joint points. Each row's elimination
// stops at its last non-zero, tracked through the fill.
bool DS_energy_eqns::factor_reduced_stiffness()
{
  const int nf = free_count + joint_count, fc = free_count;
  if (nf <= 0)
    return true;
  if (!reduced_stiffness)
    return false;
  for (int t = 0; t < nf; ++t)
  {
    const double* row = ReducedRow(t);
    int last = t;
    for (int u = ReducedRowLast(t); u > t; --u)
      if (row[u] != 0.0)
      {
        last = u;
        break;
      }
    row_end[t] = last;
  }
  double largest = 0.0;
  for (int t = 0; t < fc; ++t)
    largest = std::max(largest, std::fabs(ReducedRow(t)[t]));
  for (int i = 0; i < fc; ++i)
  {
    double* rowI = ReducedRow(i);
    const double pivot = rowI[i];
    if (!std::isfinite(pivot) || !(std::fabs(pivot) > kSingularPivotRatio * largest))
      return false;
    const int last = row_end[i];
    for (int j = i + 1; j <= last; ++j)
    {
      const double q = rowI[j] / pivot;
      if (q == 0.0)
        continue;
      double* rowJ = ReducedRow(j);
      for (int t = j; t <= last; ++t)
        rowJ[t] -= q * rowI[t];
      rowI[j] = q;
      row_end[j] = std::max(row_end[j], last);
    }
  }
  return true;
}

void DS_energy_eqns::forward_substitute_vector(double* ioY) const
{
  for (int t = 0; t < free_count; ++t)
  {
    const double yt = ioY[t];
    if (yt == 0.0)
      continue;
    const double* row = ReducedRow(t);
    for (int u = t + 1; u <= row_end[t]; ++u)
      ioY[u] -= row[u] * yt;
  }
}

void DS_energy_eqns::forward_substitute()
{
  const int nf = free_count + joint_count;
  for (int k = 0; k < image_dim; ++k)
    forward_substitute_vector(reduced_rhs + Size(k) * Size(nf));
}

void DS_energy_eqns::back_substitute()
{
  const int nf = free_count + joint_count;
  for (int k = 0; k < image_dim; ++k)
  {
    double* y = reduced_rhs + Size(k) * Size(nf);
    for (int t = free_count - 1; t >= 0; --t)
    {
      const double* row = ReducedRow(t);
      double value = y[t] / row[t];
      for (int u = t + 1; u <= row_end[t]; ++u)
        value -= row[u] * y[u];
      y[t] = value;
    }
  }
}

void DS_energy_eqns::expand_solution()
{
  const int nf = free_count + joint_count, n = dof_count;
  save_prev_solution();
  for (int k = 0; k < image_dim; ++k)
  {
    const double* y = reduced_rhs + Size(k) * Size(nf);
    double* xk = x + Size(k) * Size(n);
    for (int t = 0; t < nf; ++t)
      xk[dof_state[t]] = y[t];
    for (int j = 0; j < fixed_count; ++j)
    {
      const double* tj = T + Size(j) * Size(nf);
      double value = cstrn_row[j][n + k];
      for (int t = 0; t < nf; ++t)
        value += tj[t] * y[t];
      xk[dof_state[nf + j]] = value;
    }
  }
}

void DS_energy_eqns::update_lambda_system(int mask)
{
  if (!has_lambda_work(mask))
    return;
  const int c = lambda_count;
  const int n = dof_count, d = image_dim, nf = free_count + joint_count, r = fixed_count;
  auto lambdaRow = [&](int a, int k) { return lambda_rows + (Size(a) * Size(c) + Size(k)) * Size(n); };
  if (mask & kMaskLambdaNew)
  {
    compute_fixed_lambda_correction();
    // The rows in place: through Z, then forward-substituted (positions of the order).
    for (int a = 0; a < d; ++a)
      for (int k = 0; k < c; ++k)
      {
        double* row = lambdaRow(a, k);
        for (int t = 0; t < nf; ++t)
        {
          double sum = 0.0;
          for (int j = 0; j < r; ++j)
            sum += T[Size(j) * Size(nf) + Size(t)] * row[dof_state[nf + j]];
          row[dof_state[t]] += sum;
        }
        for (int t = 0; t < free_count; ++t)
        {
          const double value = row[dof_state[t]];
          if (value == 0.0)
            continue;
          const double* kr = ReducedRow(t);
          for (int u = t + 1; u <= row_end[t]; ++u)
            row[dof_state[u]] -= kr[u] * value;
        }
      }
    if (mask & kMaskClearLambdaMatrix)
      clear_lambda_matrix();
    for (int k = 0; k < c; ++k)
      for (int l = k; l < c; ++l)
      {
        double sum = 0.0;
        for (int a = 0; a < d; ++a)
        {
          const double* rk = lambdaRow(a, k);
          const double* rl = lambdaRow(a, l);
          for (int t = 0; t < free_count; ++t)
            sum += rl[dof_state[t]] * rk[dof_state[t]] / ReducedRow(t)[t];
        }
        lambda_matrix[DS_packed_offset(c, k, l)] -= sum;
      }
  }
  // The multipliers' right-hand side, from the lambda right-hand side and its zone-fixed correction.
  const bool corrected = zone_fixed_count > 0;
  for (int k = 0; k < c; ++k)
  {
    double value = lambda_rhs[k] + (corrected ? fixed_lambda_correction[k] : 0.0);
    for (int a = 0; a < d; ++a)
    {
      const double* row = lambdaRow(a, k);
      for (int j = 0; j < r; ++j)
        value -= cstrn_row[j][n + a] * row[dof_state[nf + j]];
      const double* y = reduced_rhs + Size(a) * Size(nf);
      for (int t = 0; t < free_count; ++t)
        value -= y[t] * row[dof_state[t]] / ReducedRow(t)[t];
    }
    lambda[k] = value;
  }
}

void DS_energy_eqns::solve_lambda_system(int mask)
{
  if (!has_lambda_work(mask))
    return;
  const int c = lambda_count;
  const double tol = DS_tolerance * 1e-6;
  if (mask & kMaskLambdaNew)
  {
    if (joint_count > 0)
      return; // the link mesh solves its members' multipliers
    DS_packed_ldl_factor(c, tol, lambda_matrix, lambda_order, &lfixed_count);
  }
  if (joint_count > 0)
    return;
  DS_packed_ldl_solve(c, 1, tol, lambda_matrix, lambda_order, lfixed_count, lambda);
  apply_lambda();
}

void DS_energy_eqns::apply_lambda()
{
  const int n = dof_count, c = lambda_count, nf = free_count + joint_count;
  for (int a = 0; a < image_dim; ++a)
  {
    double* y = reduced_rhs + Size(a) * Size(nf);
    for (int k = 0; k < c; ++k)
    {
      const double lk = lambda[k];
      if (lk == 0.0)
        continue;
      const double* row = lambda_rows + (Size(a) * Size(c) + Size(k)) * Size(n);
      for (int t = 0; t < free_count; ++t)
        y[t] -= lk * row[dof_state[t]];
    }
  }
}

// y <- L D L' y per coordinate, with the condensed joint block in the place of D for the joint positions.
void DS_energy_eqns::apply_reduced_stiffness()
{
  const int nf = free_count + joint_count, fc = free_count;
  for (int k = 0; k < image_dim; ++k)
  {
    double* y = reduced_rhs + Size(k) * Size(nf);
    for (int t = 0; t < fc; ++t)
    {
      const double* row = ReducedRow(t);
      double value = y[t];
      for (int u = t + 1; u <= row_end[t]; ++u)
        value += row[u] * y[u];
      y[t] = value * row[t];
    }
    // Joint block: y_j <- S y_j, through a scratch of the joint count (a link mesh's call only).
    if (nf > fc)
    {
      double* scratch = nullptr;
      DS_error_block([&] { scratch = DM_allocate_array<double>(Size(nf - fc)); }, [&] { scratch = nullptr; });
      if (!scratch)
        return;
      for (int t = fc; t < nf; ++t)
      {
        double value = 0.0;
        for (int u = fc; u < nf; ++u)
          value += reduced_stiffness_at(t, u) * y[u];
        scratch[t - fc] = value;
      }
      std::copy(scratch, scratch + (nf - fc), y + fc);
      DM_free(scratch);
    }
    for (int u = nf - 1; u >= 1; --u)
    {
      double value = y[u];
      for (int t = 0; t < std::min(u, fc); ++t)
        if (row_end[t] >= u)
          value += ReducedRow(t)[u] * y[t];
      y[u] = value;
    }
  }
}
