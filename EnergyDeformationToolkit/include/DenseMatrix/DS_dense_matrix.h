#ifndef DS_dense_matrix_h
#define DS_dense_matrix_h

// A dense matrix as a table of row pointers; the pointer table and the data share one allocation.
class DS_dense_matrix
{
public:
  DS_dense_matrix() = default;
  DS_dense_matrix(const DS_dense_matrix&) = delete;
  DS_dense_matrix& operator=(const DS_dense_matrix&) = delete;
  virtual ~DS_dense_matrix();

  // Reshapes to rows by cols when the shape differs (contents are not kept); a zero shape frees all.
  void size(int cols, int rows);

  int cols = 0;
  int rows = 0;
  double** row = nullptr;
  double* data = nullptr;
};

#endif
