// The Rijndael block cipher in round-table form, tables built at run time.
#include "menus/aes.h"

#include <algorithm>

namespace ov {
namespace {

// The last row of the inverse mixing matrix, lowest byte first. InvMixColumn rotates it to get the
// other rows, and gentables reads it backwards (0E, 09, 0D, 0B) as the matrix's first column.
constexpr uint8_t kInvMix[4] = {0x0B, 0x0D, 0x09, 0x0E};

// Doubles a byte in the cipher's field: a bit shifted out at the top is folded back in with 0x1B,
// so 0x57 gives 0xAE and 0x80 gives 0x1B.
uint8_t XTime(uint8_t a)
{
    return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}

uint8_t RotlByte(uint8_t x, int n)
{
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// n must be 1 to 31, because shifting 32 bits by 32 is undefined; the callers here pass 8, 16 or
// 24.
uint32_t Rotl(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

// Byte 0 lands lowest whatever the host's byte order: {1, 2, 3, 4} becomes 0x04030201. Unpack is
// the exact reverse.
uint32_t Pack(const uint8_t *b)
{
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void Unpack(uint32_t a, uint8_t *b)
{
    b[0] = static_cast<uint8_t>(a);
    b[1] = static_cast<uint8_t>(a >> 8);
    b[2] = static_cast<uint8_t>(a >> 16);
    b[3] = static_cast<uint8_t>(a >> 24);
}

uint8_t Byte(uint32_t x, int n)
{
    return static_cast<uint8_t>(x >> (8 * n));
}

} // namespace

AES::AES() = default;

uint8_t AES::Mul(uint8_t a, uint8_t b) const
{
    // Zero has no logarithm. Other factors add their logarithms modulo 255, the cycle length of
    // the powers of 3: for 3 times 3, 1 + 1 = 2 and ptab_[2] is 5.
    if (a == 0 || b == 0)
        return 0;
    return ptab_[(ltab_[a] + ltab_[b]) % 255];
}

// The order matters: the power and logarithm tables come first, then the substitution tables built
// from them, then the round tables, which need Mul and a complete rbsub_.
void AES::gentables()
{
    ltab_[0] = 0;
    ptab_[0] = 1;
    ltab_[1] = 0;
    ptab_[1] = 3;
    ltab_[3] = 1;
    // The powers of 3 return to 1 at i = 255, which leaves ltab_[1] at 255; the inverse of 1 is
    // then read from ptab_[0], which is 1.
    for (int i = 2; i < 256; ++i) {
        ptab_[i] = ptab_[i - 1] ^ XTime(ptab_[i - 1]);
        ltab_[ptab_[i]] = static_cast<uint8_t>(i);
    }
    fbsub_[0] = 0x63;
    rbsub_[0x63] = 0;
    for (int x = 1; x < 256; ++x) {
        // y is the inverse of x, since 3 to the 255th is 1. For x = 1, y is 1, its rotations
        // combine to 0x1F, and with 0x63 the result is 0x7C.
        uint8_t y = ptab_[255 - ltab_[x]];
        uint8_t s = y ^ RotlByte(y, 1) ^ RotlByte(y, 2) ^ RotlByte(y, 3) ^ RotlByte(y, 4) ^ 0x63;
        fbsub_[x] = s;
        rbsub_[s] = static_cast<uint8_t>(x);
    }
    rco_[0] = 1;
    for (int i = 1; i < 30; ++i)
        rco_[i] = XTime(static_cast<uint8_t>(rco_[i - 1]));
    for (int i = 0; i < 256; ++i) {
        const uint8_t s = fbsub_[i];
        const uint8_t b[4] = {XTime(s), s, s, static_cast<uint8_t>(s ^ XTime(s))};
        ftable_[i] = Pack(b);
        const uint8_t t = rbsub_[i];
        const uint8_t r[4] = {Mul(kInvMix[3], t), Mul(kInvMix[2], t), Mul(kInvMix[1], t), Mul(kInvMix[0], t)};
        rtable_[i] = Pack(r);
    }
}

uint32_t AES::InvMixColumn(uint32_t x) const
{
    uint32_t m = Pack(kInvMix);
    uint8_t b[4];
    for (int i = 3; i >= 0; --i) {
        uint8_t p = 0;
        for (int k = 0; k < 4; ++k)
            p ^= Mul(Byte(m, k), Byte(x, k));
        b[i] = p;
        m = Rotl(m, 24);
    }
    return Pack(b);
}

// gentables must have run, since the schedule reads fbsub_ and rco_. With nb and nk both 8 there
// are 14 rounds and 8 * 15 = 120 words, which exactly fills fkey_ and rkey_.
void AES::gkey(int nb, int nk, const uint8_t *key)
{
    Nb_ = nb;
    Nk_ = nk;
    Nr_ = std::max(nb, nk) + 6;
    const int C1 = 1, C2 = nb < 8 ? 2 : 3, C3 = nb < 8 ? 3 : 4;
    for (int j = 0; j < nb; ++j) {
        // For column j, the columns that supply its bytes 1, 2 and 3 after the row shift. With nb
        // = 8, column 6 takes them from 7, 1 and 2; ri_ steps the other way.
        fi_[3 * j] = static_cast<uint8_t>((j + C1) % nb);
        fi_[3 * j + 1] = static_cast<uint8_t>((j + C2) % nb);
        fi_[3 * j + 2] = static_cast<uint8_t>((j + C3) % nb);
        ri_[3 * j] = static_cast<uint8_t>((nb + j - C1) % nb);
        ri_[3 * j + 1] = static_cast<uint8_t>((nb + j - C2) % nb);
        ri_[3 * j + 2] = static_cast<uint8_t>((nb + j - C3) % nb);
    }
    const int N = nb * (Nr_ + 1);
    auto subWord = [this](uint32_t w) {
        const uint8_t b[4] = {fbsub_[Byte(w, 0)], fbsub_[Byte(w, 1)], fbsub_[Byte(w, 2)], fbsub_[Byte(w, 3)]};
        return Pack(b);
    };
    for (int i = 0; i < nk; ++i)
        fkey_[i] = Pack(key + 4 * i);
    for (int j = nk, k = 0; j < N; j += nk, ++k) {
        fkey_[j] = fkey_[j - nk] ^ subWord(Rotl(fkey_[j - 1], 24)) ^ rco_[k];
        if (nk <= 6) {
            for (int i = 1; i < nk && i + j < N; ++i)
                fkey_[i + j] = fkey_[i + j - nk] ^ fkey_[i + j - 1];
        } else {
            for (int i = 1; i < 4 && i + j < N; ++i)
                fkey_[i + j] = fkey_[i + j - nk] ^ fkey_[i + j - 1];
            // Keys longer than six words get a second substitution in the middle of each group,
            // without rotation or round constant.
            if (j + 4 < N)
                fkey_[j + 4] = fkey_[j + 4 - nk] ^ subWord(fkey_[j + 3]);
            for (int i = 5; i < nk && i + j < N; ++i)
                fkey_[i + j] = fkey_[i + j - nk] ^ fkey_[i + j - 1];
        }
    }
    for (int c = 0; c < nb; ++c)
        rkey_[N - nb + c] = fkey_[c];
    // Decrypt reads its keys upwards too, so the round keys are stored in reverse order. The first
    // and last skip InvMixColumn because they border no mixing step.
    for (int i = nb; i < N - nb; i += nb)
        for (int c = 0; c < nb; ++c)
            rkey_[N - nb - i + c] = InvMixColumn(fkey_[i + c]);
    for (int c = N - nb; c < N; ++c)
        rkey_[c - N + nb] = fkey_[c];
}

void AES::Encrypt(uint8_t *buff) const
{
    uint32_t x[8], y[8];
    for (int c = 0; c < Nb_; ++c)
        x[c] = Pack(buff + 4 * c) ^ fkey_[c];
    int k = Nb_;
    for (int r = 1; r < Nr_; ++r) {
        // Each new column reads four old ones, so results gather in y and replace x only when the
        // round is complete.
        for (int c = 0; c < Nb_; ++c) {
            y[c] = fkey_[k++] ^ ftable_[Byte(x[c], 0)] ^ Rotl(ftable_[Byte(x[fi_[3 * c]], 1)], 8) ^
                   Rotl(ftable_[Byte(x[fi_[3 * c + 1]], 2)], 16) ^ Rotl(ftable_[Byte(x[fi_[3 * c + 2]], 3)], 24);
        }
        std::copy(y, y + Nb_, x);
    }
    // The last round has no column mixing, so it uses the plain substitution bytes instead of
    // ftable_.
    for (int c = 0; c < Nb_; ++c) {
        y[c] = fkey_[k++] ^ uint32_t(fbsub_[Byte(x[c], 0)]) ^ Rotl(fbsub_[Byte(x[fi_[3 * c]], 1)], 8) ^
               Rotl(fbsub_[Byte(x[fi_[3 * c + 1]], 2)], 16) ^ Rotl(fbsub_[Byte(x[fi_[3 * c + 2]], 3)], 24);
    }
    for (int c = 0; c < Nb_; ++c) {
        Unpack(y[c], buff + 4 * c);
        x[c] = y[c] = 0;
    }
}

void AES::Decrypt(uint8_t *buff) const
{
    uint32_t x[8], y[8];
    for (int c = 0; c < Nb_; ++c)
        x[c] = Pack(buff + 4 * c) ^ rkey_[c];
    int k = Nb_;
    for (int r = 1; r < Nr_; ++r) {
        for (int c = 0; c < Nb_; ++c) {
            y[c] = rkey_[k++] ^ rtable_[Byte(x[c], 0)] ^ Rotl(rtable_[Byte(x[ri_[3 * c]], 1)], 8) ^
                   Rotl(rtable_[Byte(x[ri_[3 * c + 1]], 2)], 16) ^ Rotl(rtable_[Byte(x[ri_[3 * c + 2]], 3)], 24);
        }
        std::copy(y, y + Nb_, x);
    }
    for (int c = 0; c < Nb_; ++c) {
        y[c] = rkey_[k++] ^ uint32_t(rbsub_[Byte(x[c], 0)]) ^ Rotl(rbsub_[Byte(x[ri_[3 * c]], 1)], 8) ^
               Rotl(rbsub_[Byte(x[ri_[3 * c + 1]], 2)], 16) ^ Rotl(rbsub_[Byte(x[ri_[3 * c + 2]], 3)], 24);
    }
    for (int c = 0; c < Nb_; ++c) {
        Unpack(y[c], buff + 4 * c);
        x[c] = y[c] = 0;
    }
}

void AES::SetKey(const Bytes &password)
{
    uint8_t key[32] = {};
    // A password shorter than 32 bytes is filled up with zeros, and bytes past the 32nd are not
    // used.
    std::copy_n(password.begin(), std::min<size_t>(32, password.size()), key);
    gentables();
    gkey(8, 8, key);
}

AES::Bytes AES::EncryptData(const Bytes &bytMessage, const Bytes &bytPassword)
{
    try {
        SetKey(bytPassword);
        const size_t L = bytMessage.size();
        if (L > 0x7FFFFFF0u)
            return {};
        // Room for the 4 length bytes, rounded up to whole blocks: 28 message bytes fit in 32, 29
        // need 64.
        const size_t n = (L + 4 + 31) / 32 * 32;
        Bytes buf(n, 0);
        Unpack(static_cast<uint32_t>(L), buf.data());
        std::copy(bytMessage.begin(), bytMessage.end(), buf.begin() + 4);
        for (size_t off = 0; off < n; off += 32)
            Encrypt(buf.data() + off);
        return buf;
    } catch (...) {
        return {};
    }
}

AES::Bytes AES::DecryptData(const Bytes &bytIn, const Bytes &bytPassword)
{
    try {
        const size_t n = bytIn.size();
        if (n == 0 || n % 32 != 0)
            return {};
        SetKey(bytPassword);
        Bytes buf(bytIn);
        for (size_t off = 0; off < n; off += 32)
            Decrypt(buf.data() + off);
        const int32_t L = static_cast<int32_t>(Pack(buf.data()));
        // A wrong password usually ends here, as the garbled length rarely falls within 1 to n -
        // 4. An encrypted empty message also answers empty, like a failure.
        if (L <= 0 || static_cast<int64_t>(L) > static_cast<int64_t>(n) - 4)
            return {};
        return Bytes(buf.begin() + 4, buf.begin() + 4 + L);
    } catch (...) {
        return {};
    }
}

} // namespace ov
