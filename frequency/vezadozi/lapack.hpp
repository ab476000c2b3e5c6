// The two operations that VEZADOZI leaves to LAPACK. Each ends the run rather than take or return
// a value that is not finite, or return from a failure.
#pragma once

#include "frequency/vezadozi/complex_matrix.hpp"

namespace mtl::vezadozi {

struct ComplexEigensystem {
  ComplexVector values;
  ComplexMatrix vectors;  ///< column k belongs to value k
};

ComplexEigensystem EIGCC(const ComplexMatrix& A);

/// The solution X of A X = B.
ComplexVector LEQT1C(const ComplexMatrix& A, const ComplexVector& B);
ComplexMatrix LEQT1C(const ComplexMatrix& A, const ComplexMatrix& B);

}  // namespace mtl::vezadozi
