#ifndef KORMatrixInputError_h
#define KORMatrixInputError_h

// Raises the mathematics input error for sizes or indices that do not fit the matrix: iOperation
// names the class and operation, for example "KORMathMxNMatrix::Multiply".
[[noreturn]] void KORRaiseMatrixInputError(const char* iOperation);

#endif
