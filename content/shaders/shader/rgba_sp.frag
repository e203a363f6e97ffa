// A repeating picture, shifted and tinted.
uniform float u_redAdj, u_greenAdj, u_blueAdj, u_StartX, u_StartY;

void main() {
    vec4 texel = texture(u_texture, v_texCoord + vec2(u_StartX, u_StartY));
    fragColor = texel * vec4(u_redAdj, u_greenAdj, u_blueAdj, 1.0) * v_color;
}
