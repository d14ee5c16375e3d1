// The scripted server peer as a program.
int main()
{
    return 0;
}
