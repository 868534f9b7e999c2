/*
 * Fits an ellipse to the contour's inner points by constrained least squares, then turns the conic
 * into a centre, semi-axes and a direction. conicCoefficients builds the scatter matrix S, factors
 * it as L L^T, and reduces the generalised problem C x = (1 / mu) S x to the symmetric M = L^-1 C
 * L^-T. jacobiEigen gives M's eigenvectors y, which map back as x = L^-T y. fitEllipse reads the
 * centre and the radii along the principal axes from the chosen conic and normalises the
 * orientation.
 */
#include "analysis/ellipsefit.h"

#include "analysis/numerichelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// One slot per conic coefficient of a x^2 + b xy + c y^2 + d x + e y + f = 0.
constexpr int kN = 6;
using Matrix = std::array<double, kN * kN>; // row by row

double &at(Matrix &m, int row, int column)
{
    return m[std::size_t(row * kN + column)];
}

double at(const Matrix &m, int row, int column)
{
    return m[std::size_t(row * kN + column)];
}

// Sum over the points of d^T d with d = (x^2, xy, y^2, x, y, 1).
Matrix scatterMatrix(const GlowContour &contour, int rayCount)
{
    Matrix s {};
    // Only the first rayCount rays are read, and only the upper triangle (c >= r) is summed here.
    for (int i = 0; i < rayCount; ++i) {
        const double x = contour[std::size_t(i)].innerX;
        const double y = contour[std::size_t(i)].innerY;
        const double d[kN] = { x * x, x * y, y * y, x, y, 1.0 };
        for (int r = 0; r < kN; ++r) {
            for (int c = r; c < kN; ++c)
                at(s, r, c) += d[r] * d[c];
        }
    }
    // The matrix is symmetric: the lower half has the same sums, term by term.
    for (int r = 1; r < kN; ++r) {
        for (int c = 0; c < r; ++c)
            at(s, r, c) = at(s, c, r);
    }
    return s;
}

// Lower-triangular L with S = L L^T. A non-positive pivot becomes 0 and leaves the entries below
// it not finite; the fit then falls back to the bounding box.
Matrix choleskyLower(const Matrix &s)
{
    Matrix l {};
    for (int i = 0; i < kN; ++i) {
        for (int j = i; j < kN; ++j) {
            double v = at(s, j, i);
            for (int k = 0; k < i; ++k)
                v -= at(l, i, k) * at(l, j, k);
            if (j == i)
                at(l, i, i) = v > 0.0 ? std::sqrt(v) : 0.0;
            else
                at(l, j, i) = at(l, i, i) != 0.0 ? v / at(l, i, i)
                                                 : std::numeric_limits<double>::quiet_NaN();
        }
    }
    return l;
}

// Gauss-Jordan elimination with partial pivoting. Returns false, with an all-zero inverse, when a
// pivot is too small.
bool invertMatrix(const Matrix &a, Matrix &inverse)
{
    Matrix m = a;
    inverse = {};
    for (int i = 0; i < kN; ++i)
        at(inverse, i, i) = 1.0;
    for (int column = 0; column < kN; ++column) {
        int pivot = column;
        for (int row = column + 1; row < kN; ++row) {
            if (std::abs(at(m, row, column)) > std::abs(at(m, pivot, column)))
                pivot = row;
        }
        if (std::abs(at(m, pivot, column)) < 2.220446e-16) {
            inverse = {};
            return false;
        }
        // Rows are swapped in both matrices, so every row operation on m is mirrored on the
        // identity that becomes the inverse.
        if (pivot != column) {
            for (int c = 0; c < kN; ++c) {
                std::swap(at(m, pivot, c), at(m, column, c));
                std::swap(at(inverse, pivot, c), at(inverse, column, c));
            }
        }
        const double p = at(m, column, column);
        for (int c = 0; c < kN; ++c) {
            at(m, column, c) /= p;
            at(inverse, column, c) /= p;
        }
        for (int row = 0; row < kN; ++row) {
            if (row == column)
                continue;
            const double factor = at(m, row, column);
            for (int c = 0; c < kN; ++c) {
                at(m, row, c) -= factor * at(m, column, c);
                at(inverse, row, c) -= factor * at(inverse, column, c);
            }
        }
    }
    return true;
}

Matrix matMul(const Matrix &a, const Matrix &b)
{
    Matrix out {};
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c)
            for (int k = 0; k < kN; ++k)
                at(out, r, c) += at(a, r, k) * at(b, k, c);
    return out;
}

Matrix transposed(const Matrix &a)
{
    Matrix out {};
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c)
            at(out, c, r) = at(a, r, c);
    return out;
}

// x - s (y + x tau) with tau = s / (1 + c) equals c x - s y, since 1 - s tau = c; y + s (x - y
// tau) likewise equals s x + c y.
void jacobiRotate(double &x, double &y, double s, double tau)
{
    const double oldX = x;
    const double oldY = y;
    x = oldX - s * (oldY + oldX * tau);
    y = oldY + s * (oldX - oldY * tau);
}

// Eigenvalues and eigenvectors (columns of v) of the symmetric a by the cyclic Jacobi method; a is
// destroyed.
void jacobiEigen(Matrix &a, std::array<double, kN> &lambda, Matrix &v)
{
    v = {};
    std::array<double, kN> b {};
    std::array<double, kN> z {};
    for (int i = 0; i < kN; ++i) {
        at(v, i, i) = 1.0;
        lambda[std::size_t(i)] = b[std::size_t(i)] = at(a, i, i);
    }
    // At most 50 sweeps. The loop ends early only when every upper off-diagonal entry is exactly
    // 0; otherwise it returns with the diagonal it has reached. Only the upper triangle (p < q) of
    // a is read or rotated.
    for (int sweep = 0; sweep < 50; ++sweep) {
        double sm = 0.0;
        for (int p = 0; p < kN - 1; ++p)
            for (int q = p + 1; q < kN; ++q)
                sm += std::abs(at(a, p, q));
        if (sm == 0.0)
            return;
        // For the first four sweeps, entries no larger than a fifth of sm / 36 are left for later
        // sweeps.
        const double threshold = sweep < 4 ? 0.2 * sm / (kN * kN) : 0.0;
        for (int p = 0; p < kN - 1; ++p) {
            for (int q = p + 1; q < kN; ++q) {
                double &apq = at(a, p, q);
                const double g = 100.0 * std::abs(apq);
                double &lp = lambda[std::size_t(p)];
                double &lq = lambda[std::size_t(q)];
                // After four sweeps, an entry that is lost in double precision, even at 100 times
                // its size, against both diagonal values is set to 0 without a rotation.
                if (sweep > 4 && std::abs(lp) + g == std::abs(lp)
                    && std::abs(lq) + g == std::abs(lq)) {
                    apq = 0.0;
                    continue;
                }
                if (std::abs(apq) <= threshold)
                    continue;
                double h = lq - lp;
                double t;
                // t is the smaller root of t^2 + 2 theta t - 1 = 0, which keeps the rotation angle
                // at most pi / 4. When h dwarfs apq, t is taken as apq / h, the limit of that
                // root.
                if (std::abs(h) + g == std::abs(h)) {
                    t = apq / h;
                } else {
                    const double theta = 0.5 * h / apq;
                    t = 1.0 / (std::abs(theta) + std::sqrt(1.0 + theta * theta));
                    if (theta < 0.0)
                        t = -t;
                }
                const double c = 1.0 / std::sqrt(1.0 + t * t);
                const double s = t * c;
                const double tau = s / (1.0 + c);
                h = t * apq;
                z[std::size_t(p)] -= h;
                z[std::size_t(q)] += h;
                lp -= h;
                lq += h;
                apq = 0.0;
                for (int j = 0; j < p; ++j)
                    jacobiRotate(at(a, j, p), at(a, j, q), s, tau);
                for (int j = p + 1; j < q; ++j)
                    jacobiRotate(at(a, p, j), at(a, j, q), s, tau);
                for (int j = q + 1; j < kN; ++j)
                    jacobiRotate(at(a, p, j), at(a, q, j), s, tau);
                for (int j = 0; j < kN; ++j)
                    jacobiRotate(at(v, j, p), at(v, j, q), s, tau);
            }
        }
        for (int i = 0; i < kN; ++i) {
            b[std::size_t(i)] += z[std::size_t(i)];
            lambda[std::size_t(i)] = b[std::size_t(i)];
            z[std::size_t(i)] = 0.0;
        }
    }
}

// The conic coefficients (a, b, c, d, e, f) of the constrained least-squares fit.
std::array<double, kN> conicCoefficients(const GlowContour &contour, int rayCount)
{
    const Matrix s = scatterMatrix(contour, rayCount);
    Matrix c {};
    // With this C, x^T C x = b^2 - 4ac, the negative of the ellipse discriminant.
    at(c, 0, 2) = -2.0;
    at(c, 1, 1) = 1.0;
    at(c, 2, 0) = -2.0;
    const Matrix l = choleskyLower(s);
    Matrix lInverse;
    invertMatrix(l, lInverse);
    Matrix m = matMul(lInverse, matMul(c, transposed(lInverse)));
    std::array<double, kN> lambda {};
    Matrix v;
    jacobiEigen(m, lambda, v);
    Matrix x = matMul(transposed(lInverse), v);
    // The conic is defined only up to scale, so scaling each eigenvector to unit length changes
    // the coefficients but not the curve.
    for (int col = 0; col < kN; ++col) {
        double length = 0.0;
        for (int row = 0; row < kN; ++row)
            length += at(x, row, col) * at(x, row, col);
        length = std::sqrt(length);
        for (int row = 0; row < kN; ++row)
            at(x, row, col) /= length;
    }
    // y^T M y = x^T C x, so a negative eigenvalue means b^2 - 4ac < 0, the ellipse case. The last
    // such column is taken; if none qualifies, column 0 is used and the det test in fitEllipse
    // decides.
    int chosen = 0;
    for (int i = 0; i < kN; ++i) {
        if (lambda[std::size_t(i)] < 0.0 && std::abs(lambda[std::size_t(i)]) > 1e-19)
            chosen = i;
    }
    std::array<double, kN> conic {};
    for (int row = 0; row < kN; ++row)
        conic[std::size_t(row)] = at(x, row, chosen);
    return conic;
}

bool strictlyBetween(double x, double low, double high)
{
    return low < x && x < high;
}

} // namespace

void fitEllipse(GlowAnalysis &record)
{
    const int n = std::min(record.CountourSize, kContourRays);
    if (n <= 5)
        return;
    const auto [a, b, c, d, e, f] = conicCoefficients(record.contour, n);
    const double det = 4.0 * a * c - b * b;
    if (det > 0.0) {
        // The centre is where both partial derivatives of the conic vanish. k is the constant left
        // after moving the origin there: a x'^2 + b x'y' + c y'^2 = k.
        record.CX = (b * e - 2.0 * c * d) / det;
        record.CY = (b * d - 2.0 * a * e) / det;
        // phi lies in (-pi/2, pi/2]. r1 is the semi-axis along phi and r2 the one across it, each
        // found by evaluating the quadratic form at that unit direction.
        double phi = std::atan2(b, a - c) / 2.0;
        const double k = a * record.CX * record.CX + b * record.CX * record.CY
                + c * record.CY * record.CY - f;
        const double sn = std::sin(phi);
        const double cs = std::cos(phi);
        const double r1 = 1.0 / std::sqrt((a * cs * cs + b * sn * cs + c * sn * sn) / k);
        const double r2 = 1.0 / std::sqrt((a * sn * sn - b * sn * cs + c * cs * cs) / k);
        if (!std::isfinite(r1) || !std::isfinite(r2)) {
            // An imaginary ellipse has no real semi-axes.
            record.AxisA = record.AxisB = -1.0;
            return;
        }
        if (std::abs(r1 / r2 - 1.0) < 0.1) {
            record.Theta = 3.0 * kPi / 2.0;
            record.AxisA = r1;
            record.AxisB = r2;
        } else {
            double along = r1;
            double across = r2;
            // In this branch r1 / r2 is at least 1.1 or at most 0.9, so this test holds whenever
            // r2 is the longer axis, and along always ends up the long one.
            if (r2 > 1.1 * r1) {
                phi += kPi / 2.0;
                std::swap(along, across);
            }
            // Example: phi 0.1 becomes about 1.67 here, with the axes swapped, and about 4.81
            // after the next step.
            if (strictlyBetween(phi, -kPi / 6.0, kPi / 6.0)
                || strictlyBetween(phi, 5.0 * kPi / 6.0, 7.0 * kPi / 6.0)) {
                phi += kPi / 2.0;
                std::swap(along, across);
            }
            // Image y grows downward, so an angle in (0, pi) points down the image and adding pi
            // reverses it. Example: a vertical long axis at phi = pi/2 becomes 3 pi / 2.
            if (strictlyBetween(phi, 0.0, kPi))
                phi += kPi;
            record.AxisA = along;
            record.AxisB = across;
            record.Theta = phi;
        }
    } else {
        int minX = record.contour[0].innerX;
        int maxX = minX;
        int minY = record.contour[0].innerY;
        int maxY = minY;
        for (int i = 1; i < n; ++i) {
            const ContourRay &ray = record.contour[std::size_t(i)];
            minX = std::min(minX, ray.innerX);
            maxX = std::max(maxX, ray.innerX);
            minY = std::min(minY, ray.innerY);
            maxY = std::max(maxY, ray.innerY);
        }
        // The extent is taken in 64 bits and halved in integer arithmetic, so it is truncated:
        // innerY from 10 to 17 gives AxisA 3. AxisA comes from the vertical extent because Theta
        // points up.
        record.AxisA = double((std::int64_t(maxY) - minY) / 2);
        record.AxisB = double((std::int64_t(maxX) - minX) / 2);
        record.Theta = 3.0 * kPi / 2.0;
    }
    if (record.AxisA < 3.0 || record.AxisB < 3.0) {
        record.AxisA = -1.0;
        record.AxisB = -1.0;
    }
}
