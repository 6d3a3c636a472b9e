#ifndef DS_dvec_block_h
#define DS_dvec_block_h

// A symmetric n x n matrix stored by diagonals: diagonal d holds the n - d entries (i, i + d), i = 0..n-d-1,
// all n(n+1)/2 doubles in one allocation.
class DS_dvec_block
{
public:
  DS_dvec_block() = default;
  explicit DS_dvec_block(int n);
  DS_dvec_block(const DS_dvec_block& iOther);
  DS_dvec_block& operator=(const DS_dvec_block& iOther);
  virtual ~DS_dvec_block();

  // New storage for n (contents undefined); 0 frees it. Allocation failure reports -24.
  void resize(int n);
  void zero();
  // Resize, then copy every entry.
  void copy_from(const DS_dvec_block& iOther);

  int size() const { return _n; }
  // Entry (i, j), either order.
  double& at(int i, int j) { return i <= j ? _diag[j - i][i] : _diag[i - j][j]; }
  double at(int i, int j) const { return i <= j ? _diag[j - i][i] : _diag[i - j][j]; }
  double* diagonal(int d) { return _diag[d]; }

private:
  void Release();

  int _n = 0;
  double* _data = nullptr;
  double** _diag = nullptr;
};

#endif
