#include "DS_energy_eqns.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSDenseMatrixRoutines.h"
#include "DSTolerances.h"
#include "DSErrorBlock.h"
#include "DSPackedIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
std::size_t Count(int iValue)
{
  return iValue > 0 ? static_cast<std::size_t>(iValue) : 0;
}

// Bytes of iCount elements of T, rounded up so that every array of a block starts 8-aligned.
template <class T> std::size_t Bytes(std::size_t iCount)
{
  return (iCount * sizeof(T) + 7) / 8 * 8;
}

// iCount elements of T from DM_allocate, or null when that fails.
template <class T> T* TryAllocate(std::size_t iCount)
{
  T* block = nullptr;
  DS_error_block([&] { block = DM_allocate_array<T>(iCount); }, [&] { block = nullptr; });
  return block;
}
} // namespace

// Byte offsets of the arrays of block A. The stiffness, the reduced stiffness and the reduced workspace live
// apart, sized by their band and rank: nothing here grows with n squared.
struct DS_energy_eqns::LayoutA
{
  LayoutA(int n, int d, int m)
  {
    const std::size_t nd = Count(n) * Count(d);
    const std::size_t rowLength = Count(n) + Count(d);
    std::size_t at = 0;
    x = at, at += Bytes<double>(nd);
    xPrev = at, at += Bytes<double>(nd);
    rowPointers = at, at += Bytes<double*>(Count(m));
    dofRowMap = at, at += Bytes<int>(Count(n));
    rows = at, at += Bytes<double>(Count(m) * rowLength);
    xAccepted = at, at += Bytes<double>(nd);
    load = at, at += Bytes<double>(nd);
    dofState = at, at += Bytes<int>(Count(n));
    pivotCol = at, at += Bytes<int>(Count(m));
    rowEnd = at, at += Bytes<int>(Count(n));
    dofPosition = at, at += Bytes<int>(Count(n));
    rowStart = at, at += Bytes<std::size_t>(Count(n) + 1);
    loadCorrection = at, at += Bytes<double>(nd);
    rowCorrection = at, at += Bytes<double>(Count(m) * Count(d));
    total = at;
    if (n <= 0 || d <= 0)
      total = 0;
  }

  std::size_t x = 0, xPrev = 0, rowPointers = 0, dofRowMap = 0, rows = 0, xAccepted = 0, load = 0, dofState = 0,
              pivotCol = 0, rowEnd = 0, dofPosition = 0, rowStart = 0, loadCorrection = 0, rowCorrection = 0,
              total = 0;
};

namespace
{
std::size_t BlockBBytes(int n, int d, int c)
{
  if (c <= 0)
    return 0;
  const std::size_t cc = Count(c);
  return Bytes<double>(Count(d) * cc * Count(n)) + 2 * Bytes<double>(cc) + Bytes<double>(cc * (cc + 1) / 2) +
         Bytes<int>(cc) + Bytes<double>(cc);
}

template <class T> T* At(char* iBlock, std::size_t iOffset)
{
  return reinterpret_cast<T*>(iBlock + iOffset);
}
} // namespace

DS_energy_eqns::DS_energy_eqns(int iDofCount, int iImageDim, int iCstrnCount, int iLambdaCount, int iBandWidth)
{
  size_arrays(iDofCount, iImageDim, iCstrnCount, iLambdaCount);
  band_width = iBandWidth;
  lfixed_count = lambda_count;
  set_rank(0);
}

DS_energy_eqns::DS_energy_eqns(const DS_energy_eqns& iOther) : DS_equation_system()
{
  CopyFrom(iOther);
}

DS_energy_eqns& DS_energy_eqns::operator=(const DS_energy_eqns& iOther)
{
  if (this != &iOther)
    CopyFrom(iOther);
  return *this;
}

DS_energy_eqns::~DS_energy_eqns()
{
  size_arrays(0, 0, 0, 0);
}

DS_energy_eqns* DS_energy_eqns::clone() const
{
  return new DS_energy_eqns(*this);
}

void DS_energy_eqns::CopyFrom(const DS_energy_eqns& iOther)
{
  size_arrays(iOther.dof_count, iOther.image_dim, iOther.cstrn_count, iOther.lambda_count);
  if (dof_count != iOther.dof_count || cstrn_count != iOther.cstrn_count || lambda_count != iOther.lambda_count)
    return; // the allocation failed: stays empty
  zone_fixed_count = iOther.zone_fixed_count;
  dof_row_count = iOther.dof_row_count;
  band_width = iOther.band_width;
  joint_count = iOther.joint_count;
  moved_row_count = iOther.moved_row_count;
  lfixed_count = iOther.lfixed_count;
  _lastReduceFailed = iOther._lastReduceFailed;
  bool reductionKept = true;
  if (_blockA && iOther._blockA)
    std::memcpy(_blockA, iOther._blockA, _blockABytes);
  _stiffnessLost = iOther._stiffnessLost;
  if (iOther.stiffness && iOther._stiffnessBand != _stiffnessBand)
  {
    DM_free(stiffness);
    stiffness = TryAllocate<double>(Count(dof_count) * Count(iOther._stiffnessBand + 1));
    _stiffnessBand = stiffness ? iOther._stiffnessBand : 0;
  }
  if (stiffness && iOther.stiffness && _stiffnessBand == iOther._stiffnessBand)
    std::memcpy(stiffness, iOther.stiffness, Count(dof_count) * Count(_stiffnessBand + 1) * sizeof(double));
  else
    _stiffnessLost = true;
  if (iOther._reducedCapacity > 0 && _reducedCapacity < iOther._reducedCapacity)
  {
    DM_free(reduced_stiffness);
    reduced_stiffness = TryAllocate<double>(iOther._reducedCapacity);
    _reducedCapacity = reduced_stiffness ? iOther._reducedCapacity : 0;
  }
  if (reduced_stiffness && iOther.reduced_stiffness)
    std::memcpy(reduced_stiffness, iOther.reduced_stiffness, iOther._reducedCapacity * sizeof(double));
  else
    reductionKept = iOther._reducedCapacity == 0;
  if (_blockB && iOther._blockB)
    std::memcpy(_blockB, iOther._blockB, _blockBBytes);
  // The row pointers point into the other block: rebase them.
  for (int i = 0; i < cstrn_count; ++i)
    cstrn_row[i] = cstrn_data + (iOther.cstrn_row[i] - iOther.cstrn_data);
  set_rank(iOther.fixed_count);
  if (_workspace && iOther._workspace)
    std::memcpy(_workspace, iOther._workspace, std::min(_workspaceCapacity, iOther._workspaceCapacity) * sizeof(double));
  else
    reductionKept = false;
  _reductionValid = reductionKept && iOther._reductionValid;
  _factorValid = reductionKept && iOther._factorValid;
}

void DS_energy_eqns::FreeBlocks()
{
  DM_free(_blockA);
  DM_free(_blockB);
  DM_free(stiffness);
  DM_free(_workspace);
  DM_free(reduced_stiffness);
  stiffness = _workspace = reduced_stiffness = nullptr;
  _workspaceCapacity = _reducedCapacity = 0;
  _stiffnessBand = 0;
  _blockA = _blockB = nullptr;
  _blockABytes = _blockBBytes = 0;
  PlaceBlockA(nullptr, 0, 0, 0);
  PlaceBlockB(nullptr, 0, 0, 0);
  dof_count = image_dim = cstrn_count = lambda_count = 0;
  fixed_count = free_count = joint_count = moved_row_count = lfixed_count = 0;
  _reductionValid = _factorValid = false;
}

void DS_energy_eqns::PlaceBlockA(char* iBlock, int n, int d, int m)
{
  const LayoutA layout(n, d, m);
  if (!iBlock)
  {
    x = x_prev = cstrn_data = x_accepted = load = nullptr;
    fixed_load_correction = fixed_row_correction = nullptr;
    W = cstrn_load = T = reduced_rhs = nullptr;
    cstrn_row = nullptr;
    dof_row_map = dof_state = pivot_col = row_end = dof_position = nullptr;
    reduced_row_start = nullptr;
    return;
  }
  x = At<double>(iBlock, layout.x);
  x_prev = At<double>(iBlock, layout.xPrev);
  cstrn_row = At<double*>(iBlock, layout.rowPointers);
  dof_row_map = At<int>(iBlock, layout.dofRowMap);
  cstrn_data = At<double>(iBlock, layout.rows);
  x_accepted = At<double>(iBlock, layout.xAccepted);
  load = At<double>(iBlock, layout.load);
  dof_state = At<int>(iBlock, layout.dofState);
  pivot_col = At<int>(iBlock, layout.pivotCol);
  row_end = At<int>(iBlock, layout.rowEnd);
  dof_position = At<int>(iBlock, layout.dofPosition);
  reduced_row_start = At<std::size_t>(iBlock, layout.rowStart);
  std::fill(reduced_row_start, reduced_row_start + Count(n) + 1, std::size_t{0});
  fixed_load_correction = At<double>(iBlock, layout.loadCorrection);
  fixed_row_correction = At<double>(iBlock, layout.rowCorrection);
  for (int i = 0; i < m; ++i)
    cstrn_row[i] = cstrn_data + static_cast<std::size_t>(i) * (Count(n) + Count(d));
}

void DS_energy_eqns::PlaceBlockB(char* iBlock, int n, int d, int c)
{
  if (!iBlock || c <= 0)
  {
    lambda_rows = lambda_rhs = lambda_matrix = lambda = fixed_lambda_correction = nullptr;
    lambda_order = nullptr;
    return;
  }
  const std::size_t cc = Count(c);
  std::size_t at = 0;
  lambda_rows = At<double>(iBlock, at), at += Bytes<double>(Count(d) * cc * Count(n));
  lambda_rhs = At<double>(iBlock, at), at += Bytes<double>(cc);
  lambda_matrix = At<double>(iBlock, at), at += Bytes<double>(cc * (cc + 1) / 2);
  lambda = At<double>(iBlock, at), at += Bytes<double>(cc);
  lambda_order = At<int>(iBlock, at), at += Bytes<int>(cc);
  fixed_lambda_correction = At<double>(iBlock, at);
}

void DS_energy_eqns::size_arrays(int iN, int iD, int iM, int iC)
{
  const int n = std::max(iN, 0), d = std::max(iD, 0), m = std::max(iM, 0), c = std::max(iC, 0);
  const bool relayA = n != dof_count || d != image_dim || m != cstrn_count;
  const bool relayB = c != lambda_count || ((n != dof_count || d != image_dim) && c > 0);
  if (!relayA && !relayB)
    return;
  char* newA = nullptr;
  char* newB = nullptr;
  double* newStiffness = nullptr;
  const int code = DS_error_block(
    [&] {
      const LayoutA layout(n, d, m);
      if (relayA && layout.total > 0)
        newA = DM_allocate_array<char>(layout.total);
      if (relayA && layout.total > 0 && n != dof_count)
        newStiffness = DM_allocate_array<double>(Count(n));
      const std::size_t bytesB = BlockBBytes(n, d, c);
      if (relayB && bytesB > 0)
        newB = DM_allocate_array<char>(bytesB);
    },
    [&] {
      DM_free(newA);
      DM_free(newB);
      DM_free(newStiffness);
      newA = newB = nullptr;
      newStiffness = nullptr;
    });
  if (code != 0)
  {
    FreeBlocks();
    return;
  }
  if (relayA)
  {
    const LayoutA oldLayout(dof_count, image_dim, cstrn_count);
    const LayoutA layout(n, d, m);
    if (newA && _blockA && n == dof_count)
    {
      const std::size_t nd = Count(n) * Count(d);
      std::memcpy(newA + layout.dofRowMap, _blockA + oldLayout.dofRowMap, Count(n) * sizeof(int));
      std::memcpy(newA + layout.dofState, _blockA + oldLayout.dofState, Count(n) * sizeof(int));
      if (d == image_dim)
      {
        std::memcpy(newA + layout.x, _blockA + oldLayout.x, nd * sizeof(double));
        std::memcpy(newA + layout.xPrev, _blockA + oldLayout.xPrev, nd * sizeof(double));
        std::memcpy(newA + layout.xAccepted, _blockA + oldLayout.xAccepted, nd * sizeof(double));
      }
    }
    if (n != dof_count || !newA)
    {
      // A new point count: a diagonal band, zeroed; the reduction is rebuilt from scratch.
      DM_free(stiffness);
      stiffness = newStiffness;
      _stiffnessBand = 0;
      _stiffnessLost = false;
      DS_zero_doubles(stiffness, n);
      DM_free(reduced_stiffness);
      reduced_stiffness = nullptr;
      _reducedCapacity = 0;
    }
    DM_free(_blockA);
    _blockA = newA;
    _blockABytes = layout.total;
    PlaceBlockA(_blockA, n, d, m);
    _reductionValid = _factorValid = false;
  }
  if (relayB)
  {
    DM_free(_blockB);
    _blockB = newB;
    _blockBBytes = BlockBBytes(n, d, c);
    PlaceBlockB(_blockB, n, d, c);
    _factorValid = false;
  }
  dof_count = n;
  image_dim = d;
  cstrn_count = m;
  lambda_count = c;
  if (!_blockA)
    dof_count = image_dim = cstrn_count = 0;
  set_rank(relayA ? 0 : fixed_count);
}

void DS_energy_eqns::set_rank(int r)
{
  fixed_count = std::max(r, 0);
  free_count = dof_count - zone_fixed_count - fixed_count - joint_count;
  const int nf = std::max(free_count + joint_count, 0);
  if (!_blockA)
  {
    DM_free(_workspace);
    _workspace = W = cstrn_load = T = reduced_rhs = nullptr;
    _workspaceCapacity = 0;
    return;
  }
  const std::size_t rs = Count(fixed_count) * Count(nf);
  const std::size_t ds = Count(image_dim) * Count(nf);
  const std::size_t need = 2 * rs + 2 * ds;
  if (need > _workspaceCapacity || !_workspace)
  {
    DM_free(_workspace);
    _workspace = TryAllocate<double>(std::max<std::size_t>(need, 1));
    _workspaceCapacity = _workspace ? std::max<std::size_t>(need, 1) : 0;
    _reductionValid = _factorValid = false;
  }
  W = _workspace;
  if (!W)
  {
    cstrn_load = T = reduced_rhs = nullptr;
    return;
  }
  cstrn_load = W + rs;
  T = cstrn_load + ds;
  reduced_rhs = T + rs;
}

bool DS_energy_eqns::EnsureWorkspace()
{
  return W != nullptr;
}

// Widens the band to at least iBand, keeping the entries; at least doubling, so that an assembly widens it
// a few times only.
bool DS_energy_eqns::WidenStiffnessBand(int iBand)
{
  const int n = dof_count;
  if (iBand <= _stiffnessBand)
    return stiffness != nullptr;
  if (!stiffness || n <= 0)
    return false;
  const int band = std::min(std::max(iBand, 2 * _stiffnessBand), n - 1);
  const std::size_t oldWidth = Count(_stiffnessBand + 1), width = Count(band + 1);
  double* wider = TryAllocate<double>(Count(n) * width);
  if (!wider)
    return false;
  for (std::size_t i = 0; i < Count(n); ++i)
  {
    std::memcpy(wider + i * width, stiffness + i * oldWidth, oldWidth * sizeof(double));
    std::fill(wider + i * width + oldWidth, wider + (i + 1) * width, 0.0);
  }
  DM_free(stiffness);
  stiffness = wider;
  _stiffnessBand = band;
  return true;
}

void DS_energy_eqns::clear_stiffness()
{
  if (stiffness)
    std::fill(stiffness, stiffness + Count(dof_count) * Count(_stiffnessBand + 1), 0.0);
  _stiffnessLost = false;
}

void DS_energy_eqns::clear_load()
{
  DS_zero_doubles(load, dof_count * image_dim);
}

void DS_energy_eqns::clear_solution()
{
  DS_zero_doubles(x, dof_count * image_dim);
  DS_zero_doubles(x_prev, dof_count * image_dim);
  DS_zero_doubles(x_accepted, dof_count * image_dim);
}

void DS_energy_eqns::clear_cstrn_rows()
{
  DS_zero_doubles(cstrn_data, cstrn_count * (dof_count + image_dim));
}

void DS_energy_eqns::clear_cstrn_rhs()
{
  for (int i = 0; i < cstrn_count; ++i)
    DS_zero_doubles(cstrn_data + static_cast<std::size_t>(i) * Count(dof_count + image_dim) + dof_count, image_dim);
}

void DS_energy_eqns::clear_lambda_rows()
{
  DS_zero_doubles(lambda_rows, image_dim * lambda_count * dof_count);
}

void DS_energy_eqns::clear_lambda_rhs()
{
  DS_zero_doubles(lambda_rhs, lambda_count);
}

void DS_energy_eqns::clear_lambda_matrix()
{
  DS_zero_doubles(lambda_matrix, lambda_count * (lambda_count + 1) / 2);
}

void DS_energy_eqns::add_stiffness(int i, int j, double v)
{
  if (v == 0.0 && std::abs(i - j) > _stiffnessBand)
    return; // a zero outside the band changes nothing
  if (double* entry = stiffness_elem(i, j))
    *entry += v;
}

void DS_energy_eqns::add_load(int dof, int coord, double v)
{
  load[dof + coord * dof_count] += v;
}

// Rows are addressed in storage order, so that right-hand sides added after a reduction are replayed
// through it.
void DS_energy_eqns::add_dof_row_coef(int row_dof, int dof, double v)
{
  cstrn_data[static_cast<std::size_t>(dof_row_map[row_dof]) * Count(dof_count + image_dim) + Count(dof)] += v;
}

void DS_energy_eqns::add_cstrn_coef(int row, int dof, double v)
{
  cstrn_data[static_cast<std::size_t>(row + dof_row_count) * Count(dof_count + image_dim) + Count(dof)] += v;
}

void DS_energy_eqns::add_dof_row_rhs(int row_dof, int coord, double v)
{
  cstrn_data[static_cast<std::size_t>(dof_row_map[row_dof]) * Count(dof_count + image_dim) + Count(dof_count + coord)] +=
    v;
}

void DS_energy_eqns::add_cstrn_rhs(int row, int coord, double v)
{
  cstrn_data[static_cast<std::size_t>(row + dof_row_count) * Count(dof_count + image_dim) + Count(dof_count + coord)] +=
    v;
}

void DS_energy_eqns::add_lambda_coef(int coord, int lambda_row, int dof, double v)
{
  lambda_rows[(static_cast<std::size_t>(coord) * Count(lambda_count) + Count(lambda_row)) * Count(dof_count) +
              Count(dof)] += v;
}

void DS_energy_eqns::add_lambda_rhs(int lambda_row, double v)
{
  lambda_rhs[lambda_row] += v;
}

void DS_energy_eqns::add_lambda_matrix(int i, int j, double v)
{
  lambda_matrix[DS_packed_offset(lambda_count, i, j)] += v;
}

double* DS_energy_eqns::stiffness_elem(int i, int j)
{
  if (i > j)
    std::swap(i, j);
  if (i < 0 || j >= dof_count)
    return nullptr;
  if (!WidenStiffnessBand(j - i))
  {
    _stiffnessLost = true;
    return nullptr;
  }
  return stiffness + Count(i) * Count(_stiffnessBand + 1) + Count(j - i);
}

double DS_energy_eqns::stiffness_at(int i, int j) const
{
  return Stiffness(i, j);
}

std::size_t DS_energy_eqns::system_bytes() const
{
  const std::size_t band = stiffness ? Count(dof_count) * Count(_stiffnessBand + 1) : 0;
  return (band + _workspaceCapacity + _reducedCapacity) * sizeof(double);
}

bool DS_energy_eqns::shape_reduced_stiffness(const int* iRowLast)
{
  const int nf = free_count + joint_count;
  if (!_blockA || nf < 0)
    return false;
  for (int t = 0; t < nf; ++t)
    row_end[t] = iRowLast ? iRowLast[t] : nf - 1;
  if (!LayOutReducedStiffness())
    return false;
  std::fill(reduced_stiffness, reduced_stiffness + reduced_row_start[nf], 0.0);
  return true;
}

// Row starts from the ends in row_end (made non-decreasing and at least the diagonal: the fill of the factor
// stays inside), then storage for them.
bool DS_energy_eqns::LayOutReducedStiffness()
{
  const int nf = free_count + joint_count;
  int envelope = 0;
  reduced_row_start[0] = 0;
  for (int t = 0; t < nf; ++t)
  {
    envelope = std::min(std::max({envelope, row_end[t], t}), nf - 1);
    reduced_row_start[t + 1] = reduced_row_start[t] + Count(envelope - t + 1);
  }
  const std::size_t need = std::max<std::size_t>(reduced_row_start[nf], 1);
  if (need <= _reducedCapacity && reduced_stiffness)
    return true;
  DM_free(reduced_stiffness);
  reduced_stiffness = TryAllocate<double>(need);
  _reducedCapacity = reduced_stiffness ? need : 0;
  return reduced_stiffness != nullptr;
}

double* DS_energy_eqns::reduced_stiffness_elem(int t, int u)
{
  if (t > u)
    std::swap(t, u);
  const int nf = free_count + joint_count;
  if (!reduced_stiffness || t < 0 || u >= nf || u > ReducedRowLast(t))
    return nullptr;
  return ReducedRow(t) + u;
}

double DS_energy_eqns::reduced_stiffness_at(int t, int u) const
{
  if (t > u)
    std::swap(t, u);
  const int nf = free_count + joint_count;
  if (!reduced_stiffness || t < 0 || u >= nf || u > ReducedRowLast(t))
    return 0.0;
  return ReducedRow(t)[u];
}

void DS_energy_eqns::reset_dof_states(int state)
{
  for (int i = 0; i < dof_count; ++i)
    dof_state[i] = state;
  joint_count = moved_row_count = 0;
  _reductionValid = false; // the order is gone
}

void DS_energy_eqns::save_prev_solution()
{
  DS_copy_doubles(x_prev, x, dof_count * image_dim);
}

double DS_energy_eqns::max_move_sq() const
{
  double best = 0.0;
  for (int i = 0; i < dof_count; ++i)
  {
    double sum = 0.0;
    for (int k = 0; k < image_dim; ++k)
    {
      const double delta = x[i + k * dof_count] - x_prev[i + k * dof_count];
      sum += delta * delta;
    }
    best = std::max(best, sum);
  }
  return best;
}

double DS_energy_eqns::Stiffness(int i, int j) const
{
  if (i > j)
    std::swap(i, j);
  if (j - i > _stiffnessBand || !stiffness)
    return 0.0;
  return stiffness[Count(i) * Count(_stiffnessBand + 1) + Count(j - i)];
}

namespace
{
// Per coordinate x'Kx, and x'Kx - f'x when iLoad is given, into a new array of d values.
double* EnergyPerCoordinate(int n, int d, int iBand, const double* iK, const double* iX, const double* iLoad)
{
  if (n <= 0 || d <= 0)
    return nullptr;
  double* energy = nullptr;
  DS_error_block([&] { energy = DM_allocate_array<double>(Count(d)); }, [&] { energy = nullptr; });
  if (!energy)
    return nullptr;
  for (int k = 0; k < d; ++k)
  {
    const double* xk = iX + static_cast<std::size_t>(k) * Count(n);
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
    {
      const double* row = iK + static_cast<std::size_t>(i) * Count(iBand + 1);
      double rowSum = row[0] * xk[i];
      for (int j = i + 1; j <= std::min(n - 1, i + iBand); ++j)
        rowSum += 2.0 * row[j - i] * xk[j];
      sum += xk[i] * rowSum;
    }
    if (iLoad)
      for (int i = 0; i < n; ++i)
        sum -= iLoad[i + k * n] * xk[i];
    energy[k] = sum;
  }
  return energy;
}
} // namespace

double* DS_energy_eqns::load_energy() const
{
  return stiffness ? EnergyPerCoordinate(dof_count, image_dim, _stiffnessBand, stiffness, x, load) : nullptr;
}

double* DS_energy_eqns::stiffness_energy() const
{
  return stiffness ? EnergyPerCoordinate(dof_count, image_dim, _stiffnessBand, stiffness, x, nullptr) : nullptr;
}

namespace
{
// Residuals rho[k][j] = C_j x_k - e_j[k]; returns the largest magnitude.
double ConstraintResiduals(int n, int d, int m, double* const* iRows, const double* iX, double* const* oResidual)
{
  double largest = 0.0;
  for (int k = 0; k < d; ++k)
    for (int j = 0; j < m; ++j)
    {
      const double* row = iRows[j];
      double value = -row[n + k];
      for (int t = 0; t < n; ++t)
        value += row[t] * iX[t + k * n];
      oResidual[k][j] = value;
      largest = std::max(largest, std::fabs(value));
    }
  return largest;
}
} // namespace

double DS_energy_eqns::least_squares_solve(double* out_residual)
{
  const int n = dof_count, d = image_dim, m = cstrn_count;
  if (out_residual)
    *out_residual = 0.0;
  if (m <= 0 || n <= 0 || d <= 0 || !_blockA)
    return 0.0;
  _reductionValid = _factorValid = false; // x moved off the reduction: the next solve rebuilds it
  save_prev_solution();
  const int big = std::max(n, m);
  // Dense work of the pseudo-inverse: taken for this call only, it is not a solve's path.
  const std::size_t bytes = Bytes<double>(Count(n) * Count(d)) + Bytes<double*>(Count(d)) +
                            Bytes<double>(Count(m) * Count(d)) + Bytes<double*>(Count(d)) +
                            Bytes<double>(Count(big) * Count(n)) + Bytes<double*>(Count(big)) + Bytes<double>(Count(n)) +
                            Bytes<double>(Count(n) * Count(n)) + Bytes<double*>(Count(n));
  char* work = TryAllocate<char>(bytes);
  if (!work)
    return 0.0;
  struct Release
  {
    char* block;
    ~Release() { DM_free(block); }
  } release{work};
  char* at = work;
  auto take = [&at](std::size_t iBytes) {
    char* start = at;
    at += iBytes;
    return start;
  };
  double* corrections = reinterpret_cast<double*>(take(Bytes<double>(Count(n) * Count(d))));
  double** correction = reinterpret_cast<double**>(take(Bytes<double*>(Count(d))));
  double* residuals = reinterpret_cast<double*>(take(Bytes<double>(Count(m) * Count(d))));
  double** residual = reinterpret_cast<double**>(take(Bytes<double*>(Count(d))));
  double* aData = reinterpret_cast<double*>(take(Bytes<double>(Count(big) * Count(n))));
  double** a = reinterpret_cast<double**>(take(Bytes<double*>(Count(big))));
  double* w = reinterpret_cast<double*>(take(Bytes<double>(Count(n))));
  double* vData = reinterpret_cast<double*>(take(Bytes<double>(Count(n) * Count(n))));
  double** v = reinterpret_cast<double**>(take(Bytes<double*>(Count(n))));
  for (int k = 0; k < d; ++k)
  {
    correction[k] = corrections + Count(k) * Count(n);
    residual[k] = residuals + Count(k) * Count(m);
  }
  for (int i = 0; i < big; ++i)
  {
    a[i] = aData + Count(i) * Count(n);
    if (i < m)
      DS_copy_doubles(a[i], cstrn_row[i], n);
    else
      DS_zero_doubles(a[i], n);
  }
  for (int i = 0; i < n; ++i)
    v[i] = vData + Count(i) * Count(n);
  double largest = ConstraintResiduals(n, d, m, cstrn_row, x, residual);
  if (out_residual)
    *out_residual = largest;
  DS_svd_decompose(big, n, a, w, v);
  for (int i = 0; i < n; ++i)
    if (!(std::fabs(w[i]) >= DS_tolerance * 1e-8))
      w[i] = 0.0;
  // Row i of U becomes V W+ U_i: the columns of the pseudo-inverse.
  DS_svd_back_substitute(big, n, a, w, v);
  double delta = 1.0;
  for (int iteration = 0; iteration < 30; ++iteration)
  {
    if (1.0 - delta == 1.0 || largest < DS_tolerance * 1e-9)
      break;
    delta = 0.0;
    for (int k = 0; k < d; ++k)
      for (int t = 0; t < n; ++t)
      {
        double step = 0.0;
        for (int j = 0; j < m; ++j)
          step += a[j][t] * residual[k][j];
        correction[k][t] = step;
        x[t + k * n] -= step;
        delta = std::max(delta, std::fabs(step));
      }
    largest = ConstraintResiduals(n, d, m, cstrn_row, x, residual);
    if (out_residual)
      *out_residual = largest;
  }
  // The move of the points: d = 2, 3 one point; d = 4 two points of 2, d = 6 two points of 3.
  int group = 0;
  if (d == 2 || d == 3)
    group = d;
  else if (d == 4 || d == 6)
    group = d / 2;
  if (group == 0)
    return 0.0;
  double best = 0.0;
  for (int t = 0; t < n; ++t)
    for (int first = 0; first < d; first += group)
    {
      double sum = 0.0;
      for (int k = first; k < first + group; ++k)
      {
        const double move = x[t + k * n] - x_prev[t + k * n];
        sum += move * move;
      }
      best = std::max(best, sum);
    }
  return std::sqrt(best);
}
