// 4 x 4 matrices as the host uses them: a point is a row vector, multiplied from the left.
#pragma once

#include "hostapi/project.h"

struct Point4 {
    double x = 0, y = 0, z = 0, w = 1;
};

inline Point4 Row(const A_Matrix4& matrix, int row) {
    const auto& [x, y, z, w] = matrix.mat[row];
    return {x, y, z, w};
}

inline Point4 TranslationOf(const A_Matrix4& matrix) {
    const Point4 row = Row(matrix, 3);
    return {row.x, row.y, row.z};
}

// A matrix that has no inverse gives its adjugate.
A_Matrix4 InvertMatrix4(const A_Matrix4& matrix);

// Divided by its w, unless that is 0.
Point4 TransformPoint4(Point4 point, const A_Matrix4& matrix);
