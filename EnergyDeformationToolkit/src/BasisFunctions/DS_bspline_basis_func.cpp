#include "DS_bspline_basis_func.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSErrorBlock.h"
#include "DSTolerances.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Work block of degree d: 2d local knots, 2d point differences, d(d+1)/2 denominators, (d+1)(d+2)/2
// triangle values and two rows of d+1 derivative coefficients.
int BasisWorkSize(int iDegree)
{
  if (iDegree <= 0)
    return 0;
  return 4 * iDegree + iDegree * (iDegree + 1) / 2 + (iDegree + 1) * (iDegree + 2) / 2 + 2 * (iDegree + 1);
}

double BasisSmallTolerance()
{
  return DS_tolerance * 0.001;
}

// Arrays of a basis made together: either all or none (a failed allocation frees what was made).
struct BasisArrays
{
  double* knot = nullptr;
  int* knot_index = nullptr;
  double* work = nullptr;

  void Free()
  {
    DM_free(knot);
    DM_free(knot_index);
    DM_free(work);
    knot = nullptr;
    knot_index = nullptr;
    work = nullptr;
  }
};

BasisArrays AllocateBasisArrays(int iKnotCount, int iWorkSize)
{
  BasisArrays arrays;
  try
  {
    if (iKnotCount > 0)
    {
      arrays.knot = DM_allocate_array<double>(static_cast<std::size_t>(iKnotCount));
      arrays.knot_index = DM_allocate_array<int>(static_cast<std::size_t>(iKnotCount));
    }
    if (iWorkSize > 0)
      arrays.work = DM_allocate_array<double>(static_cast<std::size_t>(iWorkSize));
  }
  catch (...)
  {
    arrays.Free();
    throw;
  }
  return arrays;
}

// p!/(p-k)!
double FallingFactorial(int iP, int iK)
{
  double product = 1.0;
  for (int i = 0; i < iK; ++i)
    product *= iP - i;
  return product;
}
} // namespace

DS_bspline_basis_func::DS_bspline_basis_func(int degree, int dof_count, int knot_count, const int* knot_index,
                                             const double* knot)
    : DS_basis_func(1, dof_count, 0, degree + 1), m_degree(degree)
{
  const bool usable = degree >= 0 && knot_count > 0 && knot_index && knot;
  const int count = usable ? knot_count : 0;
  BasisArrays arrays = AllocateBasisArrays(count, BasisWorkSize(degree));
  m_knot = arrays.knot;
  m_knot_index = arrays.knot_index;
  m_work = arrays.work;
  m_work_size = BasisWorkSize(degree);
  m_knot_count = count;
  DS_copy_doubles(m_knot, knot, count);
  DS_copy_ints(m_knot_index, knot_index, count);
  derive_elements();
}

DS_bspline_basis_func::DS_bspline_basis_func(const DS_bspline_basis_func& iOther) : DS_basis_func(iOther)
{
  copy_from(iOther);
}

void DS_bspline_basis_func::copy_from(const DS_bspline_basis_func& iOther)
{
  BasisArrays arrays = AllocateBasisArrays(iOther.m_knot_count, iOther.m_work_size);
  release();
  DS_basis_func::operator=(iOther);
  m_degree = iOther.m_degree;
  m_first_knot = iOther.m_first_knot;
  m_knot_count = iOther.m_knot_count;
  m_knot = arrays.knot;
  m_knot_index = arrays.knot_index;
  m_work = arrays.work;
  m_work_size = iOther.m_work_size;
  DS_copy_doubles(m_knot, iOther.m_knot, m_knot_count);
  DS_copy_ints(m_knot_index, iOther.m_knot_index, m_knot_count);
}

DS_bspline_basis_func& DS_bspline_basis_func::operator=(const DS_bspline_basis_func& iOther)
{
  if (this != &iOther)
    copy_from(iOther);
  return *this;
}

DS_bspline_basis_func::~DS_bspline_basis_func()
{
  release();
}

void DS_bspline_basis_func::release()
{
  DM_free(m_knot);
  DM_free(m_knot_index);
  DM_free(m_work);
  m_knot = nullptr;
  m_knot_index = nullptr;
  m_work = nullptr;
  m_work_size = 0;
}

void DS_bspline_basis_func::derive_elements()
{
  m_first_knot = 0;
  while (m_first_knot < m_knot_count && m_knot_index[m_first_knot] < m_degree - 1)
    ++m_first_knot;
  int end = m_knot_count - 1;
  for (; end >= 0; --end)
  {
    if (m_knot_index[end] + 1 == m_dof_count)
      break;
    if (m_knot_index[end] < m_dof_count - 1)
    {
      ++end;
      break;
    }
  }
  m_elem_count = std::max(0, end - m_first_knot);
}

int DS_bspline_basis_func::multiplicity(int i) const
{
  if (i < 0 || i >= m_knot_count)
    return 0;
  return i == 0 ? m_knot_index[0] : m_knot_index[i] - m_knot_index[i - 1];
}

int DS_bspline_basis_func::knot_at_position(int p) const
{
  if (m_knot_count <= 0)
    return -1;
  const int* found = std::lower_bound(m_knot_index, m_knot_index + m_knot_count, p);
  return std::min(static_cast<int>(found - m_knot_index), m_knot_count - 1);
}

double DS_bspline_basis_func::elem_start(int elem) const
{
  return m_knot[m_first_knot + elem];
}

double DS_bspline_basis_func::elem_end(int elem) const
{
  return m_knot[m_first_knot + elem + 1];
}

double DS_bspline_basis_func::elem_size(int elem) const
{
  return elem_end(elem) - elem_start(elem);
}

int DS_bspline_basis_func::cont_at_elem_end(int elem) const
{
  if (elem >= m_elem_count - 1)
    return -1;
  return m_degree - multiplicity(m_first_knot + elem + 1);
}

int DS_bspline_basis_func::cont_at_elem_start(int elem) const
{
  if (elem <= 0)
    return -1;
  return m_degree - multiplicity(m_first_knot + elem);
}

void DS_bspline_basis_func::elem_dofs(int elem, int* out) const
{
  const int first = m_knot_index[m_first_knot + elem] - m_degree + 1;
  for (int k = 0; k < m_order; ++k)
    out[k] = first + k;
}

int DS_bspline_basis_func::find_elem(double x, int side) const
{
  if (m_elem_count <= 0 || !std::isfinite(x))
    return -1;
  const double c = BasisSmallTolerance();
  const double* bound = m_knot + m_first_knot;
  const int last = m_elem_count;
  if (std::fabs(x - bound[0]) < c)
    return 0;
  if (side == -1)
  {
    // The first boundary above x, by bisection.
    const int j = static_cast<int>(std::upper_bound(bound, bound + last + 1, x) - bound);
    if (j <= last)
      return j - 1;
    return std::fabs(x - bound[last]) < c ? last - 1 : -1;
  }
  for (int j = 0; j <= last; ++j)
  {
    const int before = j - 1;
    if (x < bound[j] - c)
      return before;
    if (std::fabs(x - bound[j]) < c)
    {
      if (side == 0)
        return before;
      return before == last - 1 ? before : before + 1;
    }
  }
  return -1;
}

int DS_bspline_basis_func::eval_elem(int elem, int npts, int levels, const double* pts, int iscratch_size,
                                     int* iscratch, int out_size, double* out)
{
  if (elem < 0 || elem >= m_elem_count || levels < 1 || npts < 0 || (npts > 0 && (!pts || !out)))
    return -1;
  const int p = m_degree;
  const int order = m_order;
  const int block = npts * order;
  // A buffer too small for the output is refused rather than overrun.
  if (npts > 0 && out_size < block * levels)
    return -1;
  if (iscratch && iscratch_size >= order)
    elem_dofs(elem, iscratch);
  std::fill(out, out + block * levels, 0.0);

  const double c = BasisSmallTolerance();
  const double start = elem_start(elem);
  const double end = elem_end(elem);
  for (int k = 0; k < npts; ++k)
    if (!(pts[k] >= start - c && pts[k] <= end + c))
      return -1;
  if (p == 0)
  {
    for (int k = 0; k < npts; ++k)
      out[k] = 1.0;
    return 0;
  }

  double* localKnot = m_work;         // 2p: reduced knots K+1-p .. K+p
  double* left = localKnot + 2 * p;   // p+... left[1..p]
  double* right = left + p;           // right[1..p]
  double* den = right + p;            // p(p+1)/2: 1 / (localKnot[p+r] - localKnot[p-j+r])
  double* tri = den + p * (p + 1) / 2; // (p+1)(p+2)/2: tri(j, r), r <= j
  double* coef = tri + (p + 1) * (p + 2) / 2; // 2 rows of p+1

  // Local knots from the distinct knots and their multiplicities.
  const int startKnot = m_first_knot + elem;
  const int position = m_knot_index[startKnot];
  int below = startKnot;
  for (int m = p - 1; m >= 0; --m)
  {
    const int pos = position + 1 - p + m;
    while (below > 0 && pos <= m_knot_index[below - 1])
      --below;
    localKnot[m] = m_knot[below];
  }
  int above = startKnot + 1;
  for (int m = p; m < 2 * p; ++m)
  {
    const int pos = position + 1 - p + m;
    while (above < m_knot_count - 1 && pos > m_knot_index[above])
      ++above;
    localKnot[m] = m_knot[above];
  }
  auto denIndex = [](int j, int r) { return (j - 1) * j / 2 + r; };
  auto triIndex = [](int j, int r) { return j * (j + 1) / 2 + r; };
  for (int j = 1; j <= p; ++j)
    for (int r = 0; r < j; ++r)
      den[denIndex(j, r)] = 1.0 / (localKnot[p + r] - localKnot[p - j + r]);

  // Derivatives to the third; higher levels stay 0.
  const int maxDerivative = std::min(std::min(levels - 1, p), 3);
  double factor[4] = {1.0, 1.0, 1.0, 1.0};
  for (int d = 1; d <= maxDerivative; ++d)
    factor[d] = FallingFactorial(p, d);
  for (int k = 0; k < npts; ++k)
  {
    const double u = pts[k];
    // Cox-de Boor triangle.
    tri[0] = 1.0;
    for (int j = 1; j <= p; ++j)
    {
      left[j - 1] = u - localKnot[p - j];
      right[j - 1] = localKnot[p - 1 + j] - u;
      double saved = 0.0;
      for (int r = 0; r < j; ++r)
      {
        const double temp = tri[triIndex(j - 1, r)] * den[denIndex(j, r)];
        tri[triIndex(j, r)] = saved + right[r] * temp;
        saved = left[j - r - 1] * temp;
      }
      tri[triIndex(j, j)] = saved;
    }
    double* values = out + k * order;
    for (int r = 0; r <= p; ++r)
      values[r] = tri[triIndex(p, r)];
    // Derivatives from the lower levels of the triangle.
    for (int r = 0; r <= p && maxDerivative > 0; ++r)
    {
      double* previous = coef;
      double* current = coef + p + 1;
      previous[0] = 1.0;
      for (int d = 1; d <= maxDerivative; ++d)
      {
        double sum = 0.0;
        const int rk = r - d;
        const int pk = p - d;
        if (r >= d)
        {
          current[0] = previous[0] * den[denIndex(pk + 1, rk)];
          sum = current[0] * tri[triIndex(pk, rk)];
        }
        const int j1 = rk >= -1 ? 1 : -rk;
        const int j2 = (r - 1 <= pk) ? d - 1 : p - r;
        for (int j = j1; j <= j2; ++j)
        {
          current[j] = (previous[j] - previous[j - 1]) * den[denIndex(pk + 1, rk + j)];
          sum += current[j] * tri[triIndex(pk, rk + j)];
        }
        if (r <= pk)
        {
          current[d] = -previous[d - 1] * den[denIndex(pk + 1, r)];
          sum += current[d] * tri[triIndex(pk, r)];
        }
        out[d * block + k * order + r] = sum * factor[d];
        std::swap(previous, current);
      }
    }
  }
  return 0;
}

int DS_bspline_basis_func::insert_knot(int elem, const double* at)
{
  // Only an element of the domain can take a knot.
  if (elem < 0 || elem >= m_elem_count)
    return -1;
  const double start = elem_start(elem);
  const double end = elem_end(elem);
  double value = 0.5 * (start + end);
  if (at)
  {
    const double c = BasisSmallTolerance();
    value = *at;
    if (!std::isfinite(value) || std::fabs(value - start) < c || std::fabs(value - end) < c || value < start - c ||
        value > end + c)
      return -1;
  }
  const int pos = m_first_knot + elem + 1;
  BasisArrays arrays;
  // The arrays are made whole or not at all: nothing to release on failure.
  const int code = DS_error_block([&]() { arrays = AllocateBasisArrays(m_knot_count + 1, 0); }, []() {});
  if (code != 0)
    return -1;
  DS_copy_doubles(arrays.knot, m_knot, pos);
  DS_copy_doubles(arrays.knot + pos + 1, m_knot + pos, m_knot_count - pos);
  arrays.knot[pos] = value;
  DS_copy_ints(arrays.knot_index, m_knot_index, pos);
  arrays.knot_index[pos] = m_knot_index[pos - 1] + 1;
  for (int i = pos; i < m_knot_count; ++i)
    arrays.knot_index[i + 1] = m_knot_index[i] + 1;
  DM_free(m_knot);
  DM_free(m_knot_index);
  m_knot = arrays.knot;
  m_knot_index = arrays.knot_index;
  ++m_knot_count;
  ++m_dof_count;
  ++m_elem_count;
  return 0;
}

void DS_bspline_basis_func::elevate_degree(int cont_flag)
{
  double* work = nullptr;
  const int workSize = BasisWorkSize(m_degree + 1);
  if (DS_error_block([&]() { work = DM_allocate_array<double>(static_cast<std::size_t>(workSize)); }, []() {}) != 0)
    return;
  DM_free(m_work);
  m_work = work;
  m_work_size = workSize;
  if (cont_flag != 0)
  {
    for (int i = 0; i < m_knot_count; ++i)
      ++m_knot_index[i];
    if (m_knot_count > 0)
      ++m_knot_index[m_knot_count - 1];
  }
  else
  {
    for (int i = 0; i < m_knot_count; ++i)
      m_knot_index[i] += i + 1;
  }
  ++m_degree;
  ++m_order;
  // The dof count follows from the last knot position (for a clamped basis: + 1, resp. + elem_count).
  if (m_knot_count > 0)
    m_dof_count = m_knot_index[m_knot_count - 1] + 2 - m_degree;
  derive_elements();
}

void DS_bspline_basis_func::extend_ends(int which)
{
  if (m_knot_count < 2)
    return;
  const double d = (m_knot[m_knot_count - 1] - m_knot[0]) * 0.05;
  if (which == 2 || which == 3)
    m_knot[m_knot_count - 1] += d;
  if (which == 1 || which == 3)
    m_knot[0] -= d;
}

void DS_bspline_basis_func::shift_knots(double offset)
{
  if (!std::isfinite(offset))
    return;
  for (int i = 0; i < m_knot_count; ++i)
    m_knot[i] += offset;
}

int DS_bspline_basis_func::scale_knots(double factor)
{
  // A negative factor would reverse the knots; a non-finite one would lose them.
  if (!(std::fabs(factor) >= DS_tolerance) || !std::isfinite(factor) || factor < 0.0)
    return -1;
  for (int i = 0; i < m_knot_count; ++i)
    m_knot[i] *= factor;
  return 0;
}

namespace
{
// A new basis through the kernel's allocation; null (everything freed) when memory runs out.
DS_bspline_basis_func* MakeBasis(int iDegree, int iDofCount, int iKnotCount, const int* iKnotIndex,
                                 const double* iKnots)
{
  void* block = nullptr;
  DS_bspline_basis_func* made = nullptr;
  DS_error_block(
      [&]() {
        block = DM_allocate(sizeof(DS_bspline_basis_func));
        made = new (block) DS_bspline_basis_func(iDegree, iDofCount, iKnotCount, iKnotIndex, iKnots);
      },
      [&]() {
        DM_free(block);
        made = nullptr;
      });
  return made;
}
} // namespace

DS_basis_func* DS_bspline_basis_func::copy() const
{
  void* block = nullptr;
  DS_bspline_basis_func* made = nullptr;
  DS_error_block(
      [&]() {
        block = DM_allocate(sizeof(DS_bspline_basis_func));
        made = new (block) DS_bspline_basis_func(*this);
      },
      [&]() {
        DM_free(block);
        made = nullptr;
      });
  return made;
}

DS_basis_func* DS_bspline_basis_func::make_remeshed(int elem_count) const
{
  if (elem_count <= 0 || m_knot_count < 2)
    return nullptr;
  const double first = m_knot[0];
  const double last = m_knot[m_knot_count - 1];
  std::vector<double> knots(static_cast<std::size_t>(elem_count) + 1);
  std::vector<int> index(static_cast<std::size_t>(elem_count) + 1);
  for (int i = 0; i <= elem_count; ++i)
  {
    knots[i] = first + i * (last - first) / elem_count;
    index[i] = m_degree - 1 + i;
  }
  knots[elem_count] = last;
  index[elem_count] = elem_count + 2 * m_degree - 2;
  return MakeBasis(m_degree, elem_count + m_degree, elem_count + 1, index.data(), knots.data());
}

DS_basis_func* DS_bspline_basis_func::make_sub_basis(double min, double max, int refinement)
{
  const double tol = DS_tolerance;
  int first = find_elem(min, 1);
  int last = find_elem(max, 1);
  if (refinement <= 0 || !(max - min > tol) || first < 0 || last < 0)
    return nullptr;
  if (std::fabs(max - elem_start(last)) < tol)
    --last;
  if (std::fabs(min - elem_end(first)) < tol)
    ++first;
  if (first > last || last < 0 || first >= m_elem_count)
    return nullptr;
  std::vector<double> knots;
  std::vector<int> index;
  if (first == last)
  {
    const double step = elem_size(first) / refinement;
    const int count = std::max(3, static_cast<int>(std::ceil((max - min) / step)));
    const double spacing = (max - min) / count;
    knots.push_back(min);
    index.push_back(m_degree - 1);
    for (int i = 1; i < count; ++i)
    {
      knots.push_back(min + i * spacing);
      index.push_back(index.back() + 1);
    }
    knots.push_back(knots.back() + spacing);
    index.push_back(index.back() + m_degree);
  }
  else
  {
    int pieces = refinement;
    int headCount = 0;
    int tailCount = 0;
    for (;;)
    {
      const double headStep = elem_size(first) / pieces;
      const double tailStep = elem_size(last) / pieces;
      headCount = static_cast<int>(std::ceil((elem_end(first) - min - tol) / headStep));
      tailCount = static_cast<int>(std::ceil((max - elem_start(last) - tol) / tailStep));
      headCount = std::max(headCount, 1);
      tailCount = std::max(tailCount, 1);
      if (headCount + tailCount + pieces * (last - first - 1) >= 3)
        break;
      ++pieces;
    }
    const double headStep = elem_size(first) / pieces;
    knots.push_back(elem_end(first) - headCount * headStep);
    index.push_back(m_degree - 1);
    for (int i = headCount - 1; i >= 1; --i)
    {
      knots.push_back(elem_end(first) - i * headStep);
      index.push_back(index.back() + 1);
    }
    for (int j = first + 1; j <= last; ++j)
    {
      const double step = elem_size(j) / pieces;
      knots.push_back(elem_start(j));
      index.push_back(index.back() + multiplicity(m_first_knot + j));
      const int inner = j == last ? tailCount : pieces;
      for (int i = 1; i < inner; ++i)
      {
        knots.push_back(elem_start(j) + i * step);
        index.push_back(index.back() + 1);
      }
    }
    knots.push_back(knots.back() + elem_size(last) / pieces);
    index.push_back(index.back() + m_degree);
  }
  const int knotCount = static_cast<int>(knots.size());
  return MakeBasis(m_degree, index.back() - m_degree + 2, knotCount, index.data(), knots.data());
}
