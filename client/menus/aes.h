// Rijndael with a 256-bit block and a 256-bit key in electronic-codebook mode,
// and the length framing that turns a message of any length into whole blocks.
// It protects the remembered password in data.ini.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ov {

class AES {
public:
    using Bytes = std::vector<uint8_t>;

    AES();

    // Block interface: tables, key schedule, one block in place.
    void gentables();
    void gkey(int nb, int nk, const uint8_t *key);
    void Encrypt(uint8_t *buff) const;
    void Decrypt(uint8_t *buff) const;

    // Framed data: [length as 32-bit little-endian][message][zeros] in 32-byte
    // blocks. Both answer empty on any failure.
    Bytes EncryptData(const Bytes &bytMessage, const Bytes &bytPassword);
    Bytes DecryptData(const Bytes &bytIn, const Bytes &bytPassword);

private:
    uint8_t Mul(uint8_t a, uint8_t b) const;
    uint32_t InvMixColumn(uint32_t x) const;
    void SetKey(const Bytes &password);

    std::array<uint8_t, 256> ltab_{}, ptab_{}, fbsub_{}, rbsub_{};
    std::array<uint32_t, 256> ftable_{}, rtable_{};
    std::array<uint32_t, 30> rco_{};
    int Nb_ = 0, Nk_ = 0, Nr_ = 0;
    std::array<uint8_t, 24> fi_{}, ri_{};
    std::array<uint32_t, 120> fkey_{}, rkey_{};
};

} // namespace ov
