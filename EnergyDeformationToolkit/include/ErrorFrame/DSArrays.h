#ifndef DSArrays_h
#define DSArrays_h

// Shared array routines of the kernel; counts are element counts, a count of 0 does nothing. Arrays are
// allocated with DM_allocate and freed with DM_free.
void DS_copy_doubles(double* oDst, const double* iSrc, int iCount);
void DS_zero_doubles(double* oDst, int iCount);
void DS_size_doubles(double** ioArray, int iOldCount, int iNewCount);
void DS_insert_doubles(double** ioArray, int iCount, int iPos, int iInsertCount, const double* iValues);
void DS_copy_ints(int* oDst, const int* iSrc, int iCount);
void DS_zero_ints(int* oDst, int iCount);
void DS_size_ints(int** ioArray, int iOldCount, int iNewCount);
void DS_insert_ints(int** ioArray, int iCount, int iPos, int iInsertCount, const int* iValues);

#endif
