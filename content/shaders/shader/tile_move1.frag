// A repeating picture, shifted by so many of its widths and heights.
uniform float u_StartX, u_StartY;

void main() {
    fragColor = texture(u_texture, v_texCoord + vec2(u_StartX, u_StartY)) * v_color;
}
