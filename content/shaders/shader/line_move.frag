// A repeating picture that flows along a line. Lowering u_StartX by 1 moves it forward by one repetition.
uniform float u_StartX;

void main() {
    fragColor = texture(u_texture, v_texCoord + vec2(u_StartX, 0.0)) * v_color;
}
