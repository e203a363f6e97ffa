void main() {
    place(a_position);
}
