#include "DSGeometryUtilities.h"

#include "DSTolerances.h"

#include <algorithm>
#include <cmath>

namespace
{
// The kernel's small-length threshold: DS_tolerance * 0.001.
double SmallTolerance()
{
  return DS_tolerance * 0.001;
}
} // namespace

double DS_dot(int n, const double* a, const double* b)
{
  double sum = 0.0;
  for (int i = 0; i < n; ++i)
    sum += a[i] * b[i];
  return sum;
}

double DS_dot_3d(const double* a, const double* b)
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double DS_dot_2d(const double* a, const double* b)
{
  return a[0] * b[0] + a[1] * b[1];
}

double DS_size_sq(int n, const double* v)
{
  return DS_dot(n, v, v);
}

double DS_size(int n, const double* v)
{
  return std::sqrt(DS_size_sq(n, v));
}

double DS_size_2d(const double* v)
{
  return std::sqrt(DS_dot_2d(v, v));
}

double DS_dist_sq(const double* p, const double* q, int n)
{
  double sum = 0.0;
  for (int i = 0; i < n; ++i)
    sum += (q[i] - p[i]) * (q[i] - p[i]);
  return sum;
}

void DS_cross_3d(const double* a, const double* b, double* out)
{
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

void DS_add_3d(const double* a, const double* b, double* out)
{
  DS_add(3, a, b, out);
}

void DS_add(int n, const double* a, const double* b, double* out)
{
  for (int i = 0; i < n; ++i)
    out[i] = a[i] + b[i];
}

void DS_sub_2d(const double* a, const double* b, double* out)
{
  DS_sub(2, a, b, out);
}

void DS_sub_3d(const double* a, const double* b, double* out)
{
  DS_sub(3, a, b, out);
}

void DS_sub(int n, const double* a, const double* b, double* out)
{
  for (int i = 0; i < n; ++i)
    out[i] = a[i] - b[i];
}

void DS_lin_comb_3d(double s, const double* a, double t, const double* b, double* out)
{
  DS_lin_comb(3, s, a, t, b, out);
}

void DS_lin_comb(int n, double s, const double* a, double t, const double* b, double* out)
{
  for (int i = 0; i < n; ++i)
    out[i] = s * a[i] + t * b[i];
}

void DS_lin_diff(int n, double s, double t, const double* x, const double* y, double* out)
{
  for (int i = 0; i < n; ++i)
    out[i] = s * y[i] - t * x[i];
}

void DS_scale_3d(const double* v, double s, double* out)
{
  DS_scale(3, v, s, out);
}

void DS_scale(int n, const double* v, double s, double* out)
{
  for (int i = 0; i < n; ++i)
    out[i] = s * v[i];
}

void DS_copy_3d(const double* src, double* dst)
{
  dst[0] = src[0];
  dst[1] = src[1];
  dst[2] = src[2];
}

double DS_normalize_3d(double* v)
{
  const double length = std::sqrt(DS_dot_3d(v, v));
  if (length >= SmallTolerance())
    DS_scale_3d(v, 1.0 / length, v);
  return length;
}

double DS_normalize_2d(double* v)
{
  const double length = DS_size_2d(v);
  if (length >= SmallTolerance())
    DS_scale(2, v, 1.0 / length, v);
  return length;
}

double DS_angle_3d(const double* a, const double* b)
{
  double cross[3];
  DS_cross_3d(a, b, cross);
  return std::atan2(std::sqrt(DS_dot_3d(cross, cross)), DS_dot_3d(a, b));
}

namespace
{
int ParallelTest(double iSizeA, double iSizeB, double iCrossSq, double iSinTol)
{
  const double tiny = DS_tolerance * 1e-6;
  if (iSizeA < tiny || iSizeB < tiny)
    return -1;
  return iCrossSq <= iSinTol * iSinTol * iSizeA * iSizeB ? 1 : 0;
}
} // namespace

int DS_vecs_are_parallel_3d(const double* a, const double* b, double sin_tol)
{
  double cross[3];
  DS_cross_3d(a, b, cross);
  return ParallelTest(DS_dot_3d(a, a), DS_dot_3d(b, b), DS_dot_3d(cross, cross), sin_tol);
}

int DS_vecs_are_parallel_2d(const double* a, const double* b, double sin_tol)
{
  const double cross = a[0] * b[1] - a[1] * b[0];
  return ParallelTest(DS_dot_2d(a, a), DS_dot_2d(b, b), cross * cross, sin_tol);
}

double DS_dist_sq_to_line(const double* x, const double* a, const double* b, int n, double* t)
{
  double along = 0.0;
  double lengthSq = 0.0;
  for (int i = 0; i < n; ++i)
  {
    along += (x[i] - a[i]) * (b[i] - a[i]);
    lengthSq += (b[i] - a[i]) * (b[i] - a[i]);
  }
  if (lengthSq < SmallTolerance())
  {
    *t = 0.0;
    return DS_dist_sq(x, a, n);
  }
  *t = along / lengthSq;
  double distSq = 0.0;
  for (int i = 0; i < n; ++i)
  {
    const double d = a[i] + *t * (b[i] - a[i]) - x[i];
    distSq += d * d;
  }
  return distSq;
}

double DS_closest_pts_on_lines(const double* a1, const double* b1, const double* a2, const double* b2, int n,
                               double* t1, double* t2)
{
  double d1d1 = 0.0, d2d2 = 0.0, d1d2 = 0.0, wd1 = 0.0, wd2 = 0.0;
  for (int i = 0; i < n; ++i)
  {
    const double d1 = b1[i] - a1[i];
    const double d2 = b2[i] - a2[i];
    const double w = a1[i] - a2[i];
    d1d1 += d1 * d1;
    d2d2 += d2 * d2;
    d1d2 += d1 * d2;
    wd1 += w * d1;
    wd2 += w * d2;
  }
  const double det = d1d1 * d2d2 - d1d2 * d1d2;
  if (std::fabs(det) < SmallTolerance())
  {
    *t1 = 0.0;
    return DS_dist_sq_to_line(a1, a2, b2, n, t2);
  }
  *t1 = (wd2 * d1d2 - wd1 * d2d2) / det;
  *t2 = (wd2 * d1d1 - wd1 * d1d2) / det;
  double distSq = 0.0;
  for (int i = 0; i < n; ++i)
  {
    const double d = a1[i] + *t1 * (b1[i] - a1[i]) - (a2[i] + *t2 * (b2[i] - a2[i]));
    distSq += d * d;
  }
  return distSq;
}

double DS_line_polyline_dist_sq(const double* a, const double* b, const double* pts, int count, int n,
                                double* t_line, int* seg, double* t_seg)
{
  *t_line = -1.0;
  *seg = -1;
  *t_seg = -1.0;
  if (count < 2)
    return -1.0;
  double best = 0.0;
  for (int k = 0; k + 1 < count; ++k)
  {
    const double* p = pts + k * n;
    const double* q = p + n;
    double tl = 0.0;
    double ts = 0.0;
    double distSq = DS_closest_pts_on_lines(a, b, p, q, n, &tl, &ts);
    if (ts < 0.0)
    {
      ts = 0.0;
      distSq = DS_dist_sq_to_line(p, a, b, n, &tl);
    }
    else if (ts > 1.0)
    {
      ts = 1.0;
      distSq = DS_dist_sq_to_line(q, a, b, n, &tl);
    }
    if (*seg < 0 || distSq < best)
    {
      best = distSq;
      *seg = k;
      *t_line = tl;
      *t_seg = ts;
    }
  }
  return best;
}

int DS_xsect_line_with_plane(const double* normal, const double* plane_pt, const double* a, const double* b,
                             double* t, double* pt)
{
  const double e = DS_dot_3d(normal, b) - DS_dot_3d(normal, a);
  if (std::fabs(e) < SmallTolerance())
    return -1;
  *t = (DS_dot_3d(normal, plane_pt) - DS_dot_3d(normal, a)) / e;
  for (int i = 0; i < 3; ++i)
    pt[i] = a[i] + *t * (b[i] - a[i]);
  return 0;
}

int DS_xsect_segment_with_ellipse(const double* a, const double* b, const double* center, const double* axis1,
                                  const double* axis2, double* t, double* angle, double* pt)
{
  const double w = axis1[0] * axis2[1] - axis2[0] * axis1[1];
  double d[2];
  double q[2];
  DS_sub_2d(b, a, d);
  DS_sub_2d(a, center, q);
  if (std::fabs(w) < SmallTolerance())
  {
    // A flat ellipse is a segment: it has no angle frame, so the angles stay 0.
    double e1[2];
    double e2[2];
    DS_sub_2d(axis1, center, e1);
    DS_sub_2d(axis2, center, e2);
    double s = 0.0;
    const double distSq = DS_closest_pts_on_lines(a, b, e1, e2, 2, &t[0], &s);
    if (!(distSq < SmallTolerance()) || s < 0.0 || s > 1.0)
      return 0;
    t[1] = t[0];
    angle[0] = angle[1] = 0.0;
    for (int i = 0; i < 2; ++i)
      pt[i] = pt[2 + i] = a[i] + t[0] * d[i];
    return 1;
  }
  // M = inverse of [axis1 axis2]: |M(q + t d)|^2 = 1.
  const double mq[2] = {(axis2[1] * q[0] - axis2[0] * q[1]) / w, (axis1[0] * q[1] - axis1[1] * q[0]) / w};
  const double md[2] = {(axis2[1] * d[0] - axis2[0] * d[1]) / w, (axis1[0] * d[1] - axis1[1] * d[0]) / w};
  double roots[2] = {0.0, 0.0};
  const int count =
      DS_solve_quadratic(DS_dot_2d(md, md), 2.0 * DS_dot_2d(mq, md), DS_dot_2d(mq, mq) - 1.0, roots);
  for (int k = 0; k < count; ++k)
  {
    t[k] = roots[k];
    double* p = pt + 2 * k;
    p[0] = a[0] + t[k] * d[0];
    p[1] = a[1] + t[k] * d[1];
    const double r[2] = {p[0] - center[0], p[1] - center[1]};
    const double c = (axis2[1] * r[0] - axis2[0] * r[1]) / w;
    const double s = (axis1[0] * r[1] - axis1[1] * r[0]) / w;
    angle[k] = std::atan2(s, c);
  }
  return count;
}

int DS_solve_quadratic(double a, double b, double c, double* roots)
{
  const double e = SmallTolerance();
  if (std::fabs(a) >= e)
  {
    const double disc = b * b - 4.0 * a * c;
    if (std::fabs(disc) < e)
    {
      roots[0] = -b / (2.0 * a);
      return 1;
    }
    if (disc < 0.0)
      return 0;
    const double q = -0.5 * (b + (b < 0.0 ? -1.0 : 1.0) * std::sqrt(disc));
    const double r1 = q / a;
    const double r2 = c / q;
    roots[0] = std::min(r1, r2);
    roots[1] = std::max(r1, r2);
    return 2;
  }
  if (std::fabs(b) >= e)
  {
    roots[0] = -c / b;
    return 1;
  }
  return 0;
}

int DS_clip_domain_box(int n, const double* minA, const double* maxA, const double* minB, const double* maxB,
                       double* lo, double* hi)
{
  int overlap = 1;
  for (int i = 0; i < n; ++i)
  {
    lo[i] = std::max(minA[i], minB[i]);
    hi[i] = std::min(maxA[i], maxB[i]);
    if (std::fabs(hi[i] - lo[i]) < DS_tolerance && hi[i] < lo[i])
      lo[i] = hi[i];
    if (hi[i] - lo[i] < -DS_tolerance)
      overlap = 0;
  }
  return overlap;
}

int DS_clip_domain_box_strict(int n, const double* minA, const double* maxA, const double* minB,
                              const double* maxB, double* lo, double* hi)
{
  int overlap = 1;
  for (int i = 0; i < n; ++i)
  {
    lo[i] = std::max(minA[i], minB[i]);
    hi[i] = std::min(maxA[i], maxB[i]);
    if (!(hi[i] > lo[i] && hi[i] - lo[i] >= DS_tolerance))
      overlap = 0;
  }
  return overlap;
}

double DS_box_fraction(int n, const double* minA, const double* maxA, const double* minB, const double* maxB)
{
  double fraction = 1.0;
  for (int i = 0; i < n; ++i)
  {
    const double extentA = maxA[i] - minA[i];
    const double extentB = maxB[i] - minB[i];
    if (!(extentA >= DS_tolerance) || !(extentB >= DS_tolerance))
      return 0.0;
    fraction *= extentA / extentB;
  }
  return fraction;
}

void DS_make_perp_frame(double* dir, double* out1, double* out2)
{
  if (DS_normalize_3d(dir) < SmallTolerance())
  {
    dir[0] = 0.0;
    dir[1] = 0.0;
    dir[2] = 1.0;
  }
  const double x = dir[0];
  const double y = dir[1];
  const double z = dir[2];
  // Near the diagonal the usual choice vanishes; take the other one there.
  if (0.9 * y < x && x < 1.1 * y && 0.9 * z < x && x < 1.1 * z)
  {
    out1[0] = y + z;
    out1[1] = z - x;
    out1[2] = -x - y;
  }
  else
  {
    out1[0] = y - z;
    out1[1] = z - x;
    out1[2] = x - y;
  }
  DS_normalize_3d(out1);
  DS_cross_3d(dir, out1, out2);
}

int DS_normal_from_tangents(int domain_dim, int image_dim, double* t1, double* t2, double* out)
{
  if (domain_dim == 2)
  {
    DS_cross_3d(t1, t2, out);
    DS_normalize_3d(out);
    return 0;
  }
  if (domain_dim != 1)
    return domain_dim - 2;
  if (image_dim == 2)
  {
    out[0] = -t1[1];
    out[1] = t1[0];
    DS_normalize_2d(out);
    return 0;
  }
  if (image_dim != 3)
    return image_dim - 3;
  double v[3];
  DS_cross_3d(t1, t2, v);
  if (DS_dot_3d(v, v) >= DS_tolerance * 1e-6)
    DS_cross_3d(t1, v, out);
  else
    DS_make_perp_frame(t1, t2, out);
  DS_normalize_3d(out);
  return 0;
}

int DS_packed_index(int a, int b, int n)
{
  if (a < b)
    return (2 * n - a + 1) * a / 2 + b - a;
  return a + (2 * n - b + 1) * b / 2 - b;
}

int DS_invert_index_map(const int* map, int count, int* inv, int len)
{
  for (int i = 0; i < len; ++i)
    inv[i] = -1;
  int result = 0;
  for (int i = 0; i < count; ++i)
  {
    const int target = map[i];
    if (target == -1)
      continue;
    if (target < 0 || target >= len || inv[target] != -1)
    {
      result = -1;
      continue;
    }
    inv[target] = i;
  }
  return result;
}
