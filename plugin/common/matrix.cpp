/*
 * Inverts the host's 4 x 4 matrices by cofactors and applies them to points, dividing by w so that
 * perspective matrices work too.
 */
#include "plugin/common/matrix.h"

namespace {

double Cofactor(const A_Matrix4& matrix, int row, int column) {
    // Skips the given row and column: for row 1, i = 0, 1, 2 reads rows 0, 2, 3.
    const auto m = [&](int i, int j) { return matrix.mat[i + (i >= row)][j + (j >= column)]; };
    const double minor = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                         m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                         m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return (row + column) % 2 ? -minor : minor;
}

}  // namespace

A_Matrix4 InvertMatrix4(const A_Matrix4& matrix) {
    double determinant = 0;
    for (int column = 0; column < 4; ++column)
        determinant += matrix.mat[0][column] * Cofactor(matrix, 0, column);
    if (determinant == 0) determinant = 1;

    A_Matrix4 inverse;
    for (int row = 0; row < 4; ++row) {
        // The swapped indices transpose the cofactors, as the adjugate requires.
        for (int column = 0; column < 4; ++column)
            inverse.mat[column][row] = Cofactor(matrix, row, column) / determinant;
    }
    return inverse;
}

Point4 TransformPoint4(Point4 point, const A_Matrix4& matrix) {
    const auto column = [&, &m = matrix.mat](int j) {
        return point.x * m[0][j] + point.y * m[1][j] + point.z * m[2][j] + point.w * m[3][j];
    };
    const double w = column(3);
    // There is nothing to divide by here, and the 0 in w marks the result as a direction.
    if (w == 0) return {column(0), column(1), column(2), 0};
    return {column(0) / w, column(1) / w, column(2) / w, 1};
}
