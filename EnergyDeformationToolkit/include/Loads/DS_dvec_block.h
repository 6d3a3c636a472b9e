#ifndef DS_dvec_block_h
#define DS_dvec_block_h

// A symmetric n x n matrix stored by diagonals: n(n+1)/2 doubles in one block and n diagonal pointers,
// diagonal d holding n - d entries; entry (i, j), i <= j, sits at position i of diagonal j - i.
class DS_dvec_block
{
public:
  DS_dvec_block() = default;
  explicit DS_dvec_block(int n);
  DS_dvec_block(const DS_dvec_block& iOther);
  DS_dvec_block& operator=(const DS_dvec_block& iOther);
  virtual ~DS_dvec_block();

  // New storage for n (contents undefined); 0 frees it. -24 through the error frame on failure (size 0).
  void resize(int n);
  void zero();
  // Resize to the other's size, then copy its entries.
  void copy_from(const DS_dvec_block& iOther);

  int size() const { return m_size; }
  double** diagonals() { return m_diag; }
  double* data() { return m_data; }
  // Entry (i, j) in either order.
  double& at(int i, int j) { return i <= j ? m_diag[j - i][i] : m_diag[i - j][j]; }
  double at(int i, int j) const { return i <= j ? m_diag[j - i][i] : m_diag[i - j][j]; }

private:
  void release();

  int m_size = 0;
  double* m_data = nullptr;
  double** m_diag = nullptr;
};

#endif
