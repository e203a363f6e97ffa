// Repeats a picture that has a texture of its own, whatever the texture's wrapping.
void main() {
    fragColor = texture(u_texture, fract(v_texCoord)) * v_color;
}
